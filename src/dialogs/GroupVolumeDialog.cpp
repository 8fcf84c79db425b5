/*
 * Implements the group volume dialogs, where each group has a volume fader, a mute toggle and
 * eight member toggles. AddGroup builds one group's controls and appends its state and controls at
 * the same index, which is also each control's Tag. Words from the model go through SetGroupWord
 * into the states only, FormShow copies the states into the controls under the showing flag, and a
 * user change updates the state and sends the whole word through the subclass's SendGroup.
 */
#include "dialogs/GroupVolumeDialog.h"

#include "dialogs/GroupVolumeLayout.h"
#include "dialogs/ModuleTexts.h"
#include "platform/ComponentRegistry.h"
#include "platform/LBitmapButton.h"
#include "platform/LGroupBox.h"
#include "platform/LSlider.h"

namespace {

constexpr int Members = 8;
// Member toggles take the group numbers 1 to 8 of their box; the mute a number of its own.
constexpr int MuteGroupIndex = Members + 1;
constexpr int FullVolume = 100;

QString Letter(int index)
{
    return QString(QChar('A' + index));
}

} // namespace

GroupVolumeDialog::GroupVolumeDialog(EditorHost& host, const QString& formName, QSize clientSize, const char* titleKey)
    : ModuleDialog(host, formName, clientSize, titleKey)
{
}

void GroupVolumeDialog::AddSideCaption(const QString& name, int row, const char* key)
{
    AddCaptionLabel(this, name, GroupVolumeLayout::SideCaption(row), key);
}

void GroupVolumeDialog::AddGroup(QWidget* box, const GroupNames& names)
{
    using namespace GroupVolumeLayout;
    // The new group's index is the count before it is added: the first group gets Tag 0.
    const int tag = static_cast<int>(groups.size());
    groups.emplace_back();
    AddCaptionLabel(names.captionParent, names.caption, names.captionGeometry, names.captionKey, names.captionSuffix);
    AddCaptionLabel(box, names.selectCaption, SelectCaption, "SID_CH_SELECT");
    AddCaptionLabel(box, names.volumeCaption, VolumeCaption, "SID_GAIN");

    Controls added {};
    for (int member = 0; member < Members; ++member) {
        auto* toggle = new LBitmapButton(box);
        toggle->setObjectName(names.memberName(member));
        toggle->setGeometry(Member(member));
        toggle->SetFamily(ButtonFamily::Matrix);
        // Member toggles carry group indexes 1 to 8, one per bit; MemberClick maps index n to bit
        // n - 1.
        toggle->SetGroupIndex(member + 1);
        toggle->SetAllowAllUp(true);
        toggle->SetCaption(names.memberCaption + QString::number(member + 1));
        SetTag(toggle, tag);
        toggle->OnClick = [this](QObject* sender) { MemberClick(sender); };
        added.members.push_back(toggle);
    }
    added.mute = new LBitmapButton(box);
    added.mute->setObjectName(names.mute);
    added.mute->setGeometry(Mute);
    added.mute->SetFamily(ButtonFamily::Mute);
    added.mute->SetGroupIndex(MuteGroupIndex);
    added.mute->SetAllowAllUp(true);
    SetTag(added.mute, tag);
    CaptionFrom(added.mute, "SID_MUTE");
    added.mute->OnClick = [this](QObject* sender) { MuteClick(sender); };

    AddReadOut(box, names.volume, ReadOut);
    added.volume = AddFader(box, names.volume, Fader, 0, FullVolume, tag);
    // The starting position and read-out are set before OnChange is assigned, so building a group
    // sends nothing.
    added.volume->SetPosition(FullVolume);
    WriteReadOut(*added.volume, GroupVolumeText(FullVolume));
    added.volume->OnChange = [this](QObject* sender) { VolumeChange(sender); };
    controls.push_back(added);
}

void GroupVolumeDialog::SetGroupWord(int group, std::uint32_t volumeAndMute, std::uint32_t members)
{
    if (group < 0 || group >= static_cast<int>(groups.size()))
        return;
    Group& state = groups[static_cast<std::size_t>(group)];
    // volumeAndMute splits into its low byte for the volume and the next byte for the mute: 0x0150
    // gives volume 80 and mute 1.
    state.volume = static_cast<std::uint8_t>(volumeAndMute);
    state.mute = static_cast<std::uint8_t>(volumeAndMute >> 8);
    state.members = static_cast<std::uint16_t>(members);
}

void GroupVolumeDialog::FormShow()
{
    ModuleDialog::FormShow();
    // The flag makes VolumeChange and MuteClick skip storing and sending if setting the controls
    // fires them.
    showing = true;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const Group& state = groups[i];
        const Controls& shown = controls[i];
        shown.mute->SetDown(state.mute != 0);
        shown.volume->SetPosition(state.volume);
        for (std::size_t member = 0; member < shown.members.size(); ++member)
            shown.members[member]->SetDown((state.members >> member & 1) != 0);
    }
    showing = false;
}

void GroupVolumeDialog::VolumeChange(QObject* sender)
{
    auto* fader = qobject_cast<LSlider*>(sender);
    // The read-out is written even while showing; the word is sent only for a user change.
    if (!fader || !WriteReadOut(*fader, GroupVolumeText(fader->GetPosition())) || showing)
        return;
    const int group = GetTag(fader);
    groups.at(static_cast<std::size_t>(group)).volume = static_cast<std::uint8_t>(fader->GetPosition());
    SendGroup(group, groups[static_cast<std::size_t>(group)].Word());
}

void GroupVolumeDialog::MemberClick(QObject* sender)
{
    auto* toggle = qobject_cast<LBitmapButton*>(sender);
    if (!toggle)
        return;
    const int group = GetTag(toggle);
    Group& state = groups.at(static_cast<std::size_t>(group));
    // The toggle with group index 3 gives bit 0x04; down sets it, up clears it.
    const auto bit = static_cast<std::uint16_t>(1u << (toggle->GetGroupIndex() - 1));
    state.members = static_cast<std::uint16_t>(toggle->GetDown() ? state.members | bit : state.members & ~bit);
    SendGroup(group, state.Word());
}

void GroupVolumeDialog::MuteClick(QObject* sender)
{
    auto* mute = qobject_cast<LBitmapButton*>(sender);
    if (!mute || showing)
        return;
    const int group = GetTag(mute);
    Group& state = groups.at(static_cast<std::size_t>(group));
    state.mute = mute->GetDown() ? 1 : 0;
    SendGroup(group, state.Word());
}

TfmGroupCtrl::TfmGroupCtrl(EditorHost& host)
    : GroupVolumeDialog(host, "fmGroupCtrl", GroupVolumeLayout::Client(4), "SID_GROUP_CTRL_TITLE")
{
    AddSideCaption("lbGroupCtrlIn", 0, "SID_IN");
    AddSideCaption("lbGroupCtrlOut", 1, "SID_OUT");
    // Input groups are added first, so they get Tags 0 to 3 and the output groups 4 to 7.
    for (int g = 0; g < 4; ++g) {
        const QString group = Letter(g);
        QWidget* box = AddBox("rzgGroupCtrlIn" + group, GroupVolumeLayout::Box(g, 0));
        // Input groups and their members are named by letter: member 0 of group A is
        // rzbGroupCtrlSelAInA.
        AddGroup(box,
                 {box, GroupVolumeLayout::Caption, "lbGroupCtrlIn" + group, "SID_GROUP", QString::number(g + 1),
                  "lbGroupCtrlSelIn" + group, "lbGroupCtrlVolIn" + group, "GroupCtrlVolIn" + group,
                  "rzbGroupCtrlMuteIn" + group,
                  [group](int member) { return "rzbGroupCtrlSel" + Letter(member) + "In" + group; }, "In"});
    }
    for (int g = 0; g < 4; ++g) {
        const QString group = QString::number(g + 1);
        QWidget* box = AddBox("rzgGroupCtrlOut" + group, GroupVolumeLayout::Box(g, 1));
        // Output groups and their members use numbers: member 0 of output group 1 is
        // rzbGroupCtrlSel1Out1.
        AddGroup(
            box,
            {box, GroupVolumeLayout::Caption, "lbGroupCtrlOut" + group, "SID_GROUP", group, "lbGroupCtrlSelOut" + group,
             "lbGroupCtrlVolOut" + group, "GroupCtrlVolOut" + group, "rzbGroupCtrlMuteOut" + group,
             [group](int member) { return "rzbGroupCtrlSel" + QString::number(member + 1) + "Out" + group; }, "Out"});
    }
}

void TfmGroupCtrl::SetGroupEntry(int index, std::uint32_t word)
{
    // The low half holds volume and mute, and only bits 16 to 23 are kept as members: 0x00050150
    // gives volume 80, mute 1 and members 0x05.
    SetGroupWord(index, word & 0xFFFF, word >> 16 & 0xFF);
}

void TfmGroupCtrl::SendGroup(int group, std::uint32_t word)
{
    host.SetGroupCtrl(group, word);
}

TfmSubCtrl::TfmSubCtrl(EditorHost& host)
    : GroupVolumeDialog(host, "fmSubCtrl", GroupVolumeLayout::Client(1), "SID_SUB_CTRL_TITLE")
{
    struct Side {
        const char* prefix;
        const char* key;
        const char* memberCaption;
    };
    const Side sides[] = {{"In", "SID_IN", "In"}, {"Out", "SID_OUT", "Out"}};
    // Row 0 is the input group and row 1 the output group, so each row's index is also its Tag.
    for (int row = 0; row < 2; ++row) {
        const QString prefix = QString::fromLatin1(sides[row].prefix);
        // The side caption names the group.
        AddGroup(AddBox("rzg" + prefix + "SubCtrl", GroupVolumeLayout::Box(0, row)),
                 {this, GroupVolumeLayout::SideCaption(row), "lb" + prefix + "SubCtrl", sides[row].key, QString(),
                  "lb" + prefix + "SubCtrlSel", "lb" + prefix + "SubCtrlVol", prefix + "SubCtrlVol",
                  "rzb" + prefix + "SubCtrlMute",
                  [prefix](int member) { return "rzb" + prefix + "SubCtrlSel" + Letter(member); },
                  QString::fromLatin1(sides[row].memberCaption)});
    }
}

void TfmSubCtrl::SetGroupState(int group, std::uint32_t word)
{
    // Unlike SetGroupEntry, all of bits 16 to 31 are passed; SetGroupWord keeps 16 member bits, of
    // which only the low eight have toggles, and Word sends the rest back unchanged.
    SetGroupWord(group, word & 0xFFFF, word >> 16);
}

void TfmSubCtrl::SendGroup(int group, std::uint32_t word)
{
    host.SetSubCtrl(group, word);
}
