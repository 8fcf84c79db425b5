/*
 * Tests the block diagram page: where each channel's panel sits inside the matrix box, which name
 * labels each panel carries and what they read, and the hand cursor shown only over name labels
 * that take clicks. A last test sets a few channel names and saves a picture of the box as a test
 * artifact. Panels are reached through the main window's BlockDiagram, and labels by their object
 * names.
 */
#include "support/EditorFixture.h"
#include "support/Artifacts.h"
#include "support/FormControl.h"

#include "pages/BlockDiagramPage.h"
#include "pages/ChannelNames.h"
#include "platform/ComponentRegistry.h"
#include "platform/LBitmapButton.h"
#include "protocol/NameBytes.h"
#include "platform/LLabel.h"
#include "platform/LPanel.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace {

class BlockDiagram : public EditorFixture {
protected:
    LLabel& Label(const QString& name) const { return FormControl<LLabel>(*main, name); }
};

TEST_F(BlockDiagram, PanelsSitInTheMatrixBoxAtTheirRows)
{
    struct Row {
        int channel;
        QRect geometry;
    };
    // Channels 0 to 7 and channel 18 form one column at x 16, each row 29 pixels below the last:
    // channel 7 sits at 17+7*29=220 and channel 18 follows at 249. Channels 8 to 15 form a second
    // column at x 561, 30 apart: channel 15 sits at 23+7*30=233.
    const Row rows[] = {
        {0, {16, 17, 415, 24}},  {1, {16, 46, 415, 24}},  {7, {16, 220, 415, 24}}, {18, {16, 249, 415, 24}},
        {8, {561, 23, 510, 30}}, {9, {561, 53, 510, 30}}, {15, {561, 233, 510, 30}},
    };
    auto& box = FormControl<QWidget>(*main, "rzgFftMatrix");
    for (const Row& row : rows) {
        LPanel* panel = main->BlockDiagram().Panel(row.channel);
        ASSERT_NE(panel, nullptr) << row.channel;
        EXPECT_EQ(panel->objectName(), "plMatrix" + ChannelSuffix(row.channel));
        EXPECT_EQ(panel->parentWidget(), &box);
        EXPECT_EQ(panel->geometry(), row.geometry) << row.channel;
    }
    // Channel 16 has no panel, so Panel returns null for it.
    EXPECT_EQ(main->BlockDiagram().Panel(16), nullptr);
}

TEST_F(BlockDiagram, NameStagesCarryTheirChannelAndTheModelsNames)
{
    // Every ChName label sits on its channel's panel and carries the channel number as its tag.
    // Its caption copies the matching Name label, except on channel 18, which reads Aux.
    for (int channel : BoxChannels()) {
        const QString suffix = ChannelSuffix(channel);
        LLabel& name = Label("lbMatrixChName" + suffix);
        EXPECT_EQ(name.parentWidget(), main->BlockDiagram().Panel(channel));
        EXPECT_EQ(GetTag(&name), channel);
        EXPECT_EQ(name.GetCaption(), channel == 18 ? QStringLiteral("Aux") : Label("lbMatrixName" + suffix).GetCaption());
    }
    // The default name for InC reads In3. The Out2 label carries tag 9, and the effect channel has
    // no Name label at all.
    EXPECT_EQ(Label("lbMatrixNameInC").GetCaption(), "In3");
    EXPECT_EQ(GetTag(&Label("lbMatrixNameOut2")), 9);
    EXPECT_EQ(Label("lbMatrixNameOut2").GetCaption(), "Out2");
    EXPECT_EQ(main->FindComponent("lbMatrixNameEff"), nullptr);
}

// Sends a mouse move at (2,2) straight to the widget with no button held, so the pointer itself
// does not move.
void MoveOver(QWidget& widget)
{
    const QPointF at(2, 2);
    QMouseEvent move(QEvent::MouseMove, at, widget.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &move);
}

// A bare Leave event, as when the pointer goes out of the widget; the cursor should go back to the
// arrow.
void Leave(QWidget& widget)
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&widget, &leave);
}

TEST_F(BlockDiagram, TheHandShowsOverClickableNameLabelsOnly)
{
    // The first input's name label and the last output's name label both take clicks.
    for (const char* name : {"lbMatrixChNameInA", "lbMatrixChNameOut8"}) {
        LLabel& label = Label(name);
        MoveOver(label);
        EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor) << name;
        Leave(label);
        EXPECT_EQ(label.cursor().shape(), Qt::ArrowCursor) << name;
    }
    // The effect's name label has no OnClick handler, so it keeps the arrow even with the pointer
    // over it.
    LLabel& effect = Label("lbMatrixChNameEff");
    MoveOver(effect);
    EXPECT_EQ(effect.cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(effect.OnClick);
}

TEST_F(BlockDiagram, Screenshot)
{
    // Names go through the same byte coding the model stores, including a non-Latin name, so the
    // picture shows how each of them is drawn.
    main->SetChannelName(2, ToChannelNameBytes(QString::fromUtf8("主席台")));
    main->SetChannelName(9, ToChannelNameBytes("Stage L"));
    main->SetChannelName(18, ToChannelNameBytes("FX Bus"));
    FormControl<LBitmapButton>(*main, "rzbMenuMatrix").Click();
    auto& box = FormControl<QWidget>(*main, "rzgFftMatrix");
    ASSERT_TRUE(box.isVisible());
    // grab renders the box into a pixmap, which is saved under the artifacts path.
    EXPECT_TRUE(box.grab().save(ArtifactPath("block-diagram-names.png")));
}

} // namespace
