#pragma once

#include "dialogs/EditorForm.h"

// Shows one message; the caller puts the text into lbMessage and shows the window modally.
class TfmInformation : public EditorForm {
    Q_OBJECT
public:
    explicit TfmInformation(EditorHost& host);

    void SetMessage(const QString& text);
    QString GetMessage() const;
    void btnOKClick();

protected:
    void FormShow() override;

private:
    LLabel* lbMessage;
    LBitmapButton* btnOK;
};
