#pragma once

#include "dialogs/ModuleDialog.h"

#include <cstdint>
#include <functional>
#include <vector>

// The group volume dialogs: groups of channels with a common volume, mute and member list. The
// dialog keeps its own copy of each group, which the whole-window refresh writes and the show
// event pushes into the controls under the showing flag; every change sends the whole group.
class GroupVolumeDialog : public ModuleDialog {
    Q_OBJECT
public:
    void VolumeChange(QObject* sender);
    void MemberClick(QObject* sender);
    void MuteClick(QObject* sender);

protected:
    GroupVolumeDialog(EditorHost& host, const QString& formName, QSize clientSize, const char* titleKey);

    // The names of one group's controls.
    struct GroupNames {
        QWidget* captionParent;
        QRect captionGeometry;
        QString caption;
        const char* captionKey;
        QString captionSuffix;
        QString selectCaption;
        QString volumeCaption;
        QString volume; // the fader's name without "is"
        QString mute;
        std::function<QString(int member)> memberName;
        QString memberCaption; // "In" or "Out", then the member's number
    };
    // Adds a group whose Tag is the next group index.
    void AddGroup(QWidget* box, const GroupNames& names);
    void AddSideCaption(const QString& name, int row, const char* key);
    void SetGroupWord(int group, std::uint32_t volumeAndMute, std::uint32_t members);
    void FormShow() override;
    virtual void SendGroup(int group, std::uint32_t word) = 0;

    bool showing = false;

private:
    struct Group {
        std::uint8_t volume = 100;
        std::uint8_t mute = 0;
        std::uint16_t members = 0;
        std::uint32_t Word() const { return static_cast<std::uint32_t>(volume | mute << 8 | members << 16); }
    };
    struct Controls {
        LSlider* volume;
        LBitmapButton* mute;
        std::vector<LBitmapButton*> members;
    };
    std::vector<Group> groups;
    std::vector<Controls> controls;
};

// Four input groups (A to D, entries 0 to 3) and four output groups (1 to 4, entries 4 to 7).
class TfmGroupCtrl : public GroupVolumeDialog {
    Q_OBJECT
public:
    explicit TfmGroupCtrl(EditorHost& host);

    // volume | mute << 8 | members << 16, as the model holds the entry; no control changes.
    void SetGroupEntry(int index, std::uint32_t word);

protected:
    void SendGroup(int group, std::uint32_t word) override;
};

// One input group (0) and one output group (1).
class TfmSubCtrl : public GroupVolumeDialog {
    Q_OBJECT
public:
    explicit TfmSubCtrl(EditorHost& host);

    // volume | mute << 8 | member mask << 16; no control changes.
    void SetGroupState(int group, std::uint32_t word);

protected:
    void SendGroup(int group, std::uint32_t word) override;
};
