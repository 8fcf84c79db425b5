#pragma once

#include "platform/LUpDown.h"

class PageHost;
class QObject;

// An input's line/microphone choice, its sensitivity and phantom power, on the shared input page
// (the channel loaded into the page) and on the Gain page's input strips (the channel in the
// sender's Tag), and the feedback-suppression level of the shared input page. These handlers
// send also while the window refreshes; the refresh never clicks them.
class InputLevelEdit {
public:
    explicit InputLevelEdit(PageHost& host) : host(host) {}

    void Bind();

    void rzbLineInAClick(QObject* sender);
    void rzbLineBackupInAClick(QObject* sender);
    // Arrow clicks on the up-downs; never refused.
    bool udLineInAChangingEx(QObject* sender, int proposed, LUpDown::Direction direction);
    bool udLineBackupInAChangingEx(QObject* sender, int proposed, LUpDown::Direction direction);
    void rzbPhantomInAClick(QObject* sender);
    void rzbPhantomBackupInAClick(QObject* sender);
    // Applies to the leader of the shown input's group, whose page this is.
    void rzbFbtLevel0InAClick(QObject* sender);

private:
    // Stores the level for the input's group and shows it on the other members' strips.
    void StoreLevel(int input, int level);

    PageHost& host;
};
