#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QString>

#include <utility>

// Notes whether the window of the name has been activated since the watch began.
class ActivationWatch : public QObject {
public:
    explicit ActivationWatch(QString windowName) : windowName(std::move(windowName))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool Seen() const { return seen; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate && watched->objectName() == windowName)
            seen = true;
        return false;
    }

private:
    QString windowName;
    bool seen = false;
};
