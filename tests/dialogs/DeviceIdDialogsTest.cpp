/*
 * Checks how device ID and address boxes are read and corrected, then the ID and address dialog
 * and the ID dialog against a fake host that records what is sent, the ID and address it keeps and
 * the information messages shown. The cases show which entries are refused, which are put back
 * into range, and which commands go out in each case.
 */
#include "dialogs/FakeEditorHost.h"

#include "dialogs/DeviceAddressEntry.h"
#include "dialogs/FIdSelect.h"
#include "dialogs/FNetworkSetup.h"
#include "platform/LBitmapButton.h"
#include "platform/LEdit.h"
#include "protocol/CommandCode.h"

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

namespace {

namespace Code = CommandCode;
using namespace DeviceAddressEntry;

TEST(DeviceAddressEntry, IdAndOctetBoxesAreReadAndCorrected)
{
    struct Case {
        QString typed;
        std::optional<int> id;
        QString idShown;
        std::optional<int> octet;
        QString octetShown;
    };
    // An ID counts only from 1 to 250: out of range it reads as nothing and is shown corrected to
    // the nearer end, 0 to 1 and 300 to 250. An octet takes 0 to 255, so 300 and 256 become 255.
    // Empty reads as nothing and stays empty in both.
    const std::vector<Case> cases = {
        {"7", 7, "7", 7, "7"},
        {"0", std::nullopt, "1", 0, "0"},
        {"300", std::nullopt, "250", 255, "255"},
        {"256", std::nullopt, "250", 255, "255"},
        {"250", 250, "250", 250, "250"},
        {"", std::nullopt, "", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DeviceIdOf(c.typed), c.id) << c.typed.toStdString();
        EXPECT_EQ(CorrectedDeviceIdText(c.typed), c.idShown) << c.typed.toStdString();
        EXPECT_EQ(OctetOf(c.typed), c.octet) << c.typed.toStdString();
        EXPECT_EQ(CorrectedOctetText(c.typed), c.octetShown) << c.typed.toStdString();
    }
    EXPECT_EQ(AddressOf({"10", "0", "0", "5"}), 0x0A000005u);
    EXPECT_EQ(AddressOf({"10", "", "0", "5"}), std::nullopt);
    // OctetsOf unpacks the same order: 0xC0A80166 gives 192, 168, 1, 102.
    EXPECT_EQ(OctetsOf(0xC0A80166), (std::array<int, 4>{192, 168, 1, 102}));
}

class IdAndAddressDialog : public ::testing::Test {
protected:
    void Type(const char* box, const QString& text) { dialog.FindComponentAs<LEdit>(box)->setText(text); }
    void Set() { dialog.FindComponentAs<LBitmapButton>("bnSet")->Click(); }

    FakeEditorHost host;
    TfmNetworkSetup dialog{host};
};

TEST_F(IdAndAddressDialog, SetAppliesTheAddressAndAnIdInRangeAndNothingForAnEmptyBox)
{
    struct Case {
        const char* name;
        QString id;
        std::array<QString, 4> octets;
        std::uint8_t deviceIdAfter;
        std::uint32_t ipAfter;
        std::vector<std::uint8_t> sent;
        QStringList information;
        bool staysOpen;
    };
    // Only a changed value is sent, so the same ID and address send nothing. A refused ID is put
    // back while a valid address is still set and the dialog closes; an empty ID or an empty
    // address box sends nothing and keeps the dialog open.
    const std::vector<Case> cases = {
        {"new ID and address", "7", {"10", "0", "0", "5"}, 7, 0x0A000005,
         {Code::CM_MCS_SET_ID, Code::CM_MCS_SET_IP}, {}, false},
        {"same ID and address", "1", {"0", "0", "0", "0"}, 1, 0, {}, {}, false},
        // The ID is refused and put back; the address is set all the same.
        {"ID 0, new address", "0", {"10", "0", "0", "5"}, 1, 0x0A000005, {Code::CM_MCS_SET_IP}, {"ID Setting Error"},
         false},
        {"ID 251, same address", "251", {"0", "0", "0", "0"}, 1, 0, {}, {"ID Setting Error"}, false},
        {"empty ID", "", {"10", "0", "0", "5"}, 1, 0, {}, {"ID Setting Error"}, true},
        {"empty address box", "7", {"10", "", "0", "5"}, 1, 0, {}, {"Input IP Address"}, true},
    };
    // Each case has its own host and dialog, so the host starts at ID 1 and address 0, the values
    // the unchanged cases expect.
    for (const Case& c : cases) {
        FakeEditorHost caseHost;
        TfmNetworkSetup setup{caseHost};
        setup.show();
        setup.FindComponentAs<LEdit>("edId")->setText(c.id);
        for (int i = 0; i < 4; ++i)
            setup.FindComponentAs<LEdit>(QStringLiteral("edIp%1").arg(i + 1))->setText(c.octets[i]);
        setup.FindComponentAs<LBitmapButton>("bnSet")->Click();
        EXPECT_EQ(caseHost.deviceId, c.deviceIdAfter) << c.name;
        EXPECT_EQ(caseHost.deviceIp, c.ipAfter) << c.name;
        EXPECT_EQ(caseHost.SentCodes(), c.sent) << c.name;
        EXPECT_EQ(caseHost.information, c.information) << c.name;
        EXPECT_EQ(setup.isVisible(), c.staysOpen) << c.name;
        // After a close the ID box shows the host's ID, so a refused entry is replaced by the ID
        // in force.
        if (!c.staysOpen) {
            EXPECT_EQ(setup.FindComponentAs<LEdit>("edId")->text(), QString::number(caseHost.deviceId)) << c.name;
        }
    }
}

TEST_F(IdAndAddressDialog, TheNewIdGoesToTheProcessorUnderThatIdAndTheAddressInDottedOrder)
{
    Type("edId", "7");
    for (int i = 0; i < 4; ++i)
        Type(qPrintable(QStringLiteral("edIp%1").arg(i + 1)), QStringList{"192", "168", "1", "102"}[i]);
    Set();
    // The ID command goes first and forced, addressed to the new ID 7 with 7 as its payload; the
    // address follows as four bytes in dotted order, the host's socket is pointed at it, and
    // automatic networking is off.
    ASSERT_EQ(host.sent.size(), 2u);
    EXPECT_EQ(host.sent[0].command.GetDeviceId(), 7);
    EXPECT_EQ(host.sent[0].command.GetPayload(), (BSTM{7}));
    EXPECT_TRUE(host.sent[0].force);
    EXPECT_EQ(host.sent[1].command.GetPayload(), (BSTM{0xC0, 0xA8, 0x01, 0x66}));
    EXPECT_EQ(host.socketAddresses, QStringList{"192.168.1.102"});
    EXPECT_EQ(host.autoNetwork, false);
}

TEST_F(IdAndAddressDialog, BoxesAreCorrectedWhenLeftOrOnEnter)
{
    dialog.show();
    auto* edId = dialog.FindComponentAs<LEdit>("edId");
    auto* edIp1 = dialog.FindComponentAs<LEdit>("edIp1");
    edId->setText("300");
    // Return in a box corrects it at once: ID 300 becomes 250 and octet 256 becomes 255, as in the
    // table above.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(edId, &enter);
    EXPECT_EQ(edId->text(), "250");
    edIp1->setText("256");
    QApplication::sendEvent(edIp1, &enter);
    EXPECT_EQ(edIp1->text(), "255");
}

TEST_F(IdAndAddressDialog, OnlineOverSerialOrNetworkSetOnlyCloses)
{
    // SetAccess(false, false) greys the ID group, and Set then only closes, sending nothing and
    // keeping ID 1; SetAccess(true, true) enables the ID group and the address boxes again.
    dialog.SetAccess(false, false);
    dialog.show();
    EXPECT_FALSE(dialog.FindComponentAs<QWidget>("gbIdSetting")->isEnabled());
    EXPECT_EQ(dialog.FindComponentAs<LEdit>("edId")->GetColor(), clSilver);
    Type("edId", "7");
    Set();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(host.deviceId, 1);

    dialog.SetAccess(true, true);
    EXPECT_TRUE(dialog.FindComponentAs<QWidget>("gbIdSetting")->isEnabled());
    EXPECT_TRUE(dialog.FindComponentAs<QWidget>("edIp1")->isEnabled());
}

TEST(IdDialog, SetChecksTheIdAndSendsItUnderTheNewId)
{
    FakeEditorHost host;
    TfmIdSelect dialog{host};
    dialog.show();
    auto* edId = dialog.FindComponentAs<LEdit>("edId");
    EXPECT_EQ(edId->text(), "1");

    // ID 0 is refused with a message; the dialog stays open and nothing is sent.
    edId->setText("0");
    dialog.bnSetClick();
    EXPECT_EQ(host.information, QStringList{"ID Setting Error"});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(host.sent.empty());

    // The ID already held changes nothing, and the dialog stays open.
    edId->setText("1");
    dialog.bnSetClick();
    EXPECT_TRUE(dialog.isVisible()) << "the same ID changes nothing";

    // A new ID closes the dialog, becomes the host's ID and goes out once, addressed under that
    // ID.
    edId->setText("12");
    dialog.bnSetClick();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(host.deviceId, 12);
    ASSERT_EQ(host.SentCodes(), std::vector<std::uint8_t>{Code::CM_MCS_SET_ID});
    EXPECT_EQ(host.sent[0].command.GetDeviceId(), 12);
}

} // namespace
