/*
 * Checks two things in LUnitControl: how a channel's link group is found from the stored link
 * masks, and how CopyChannel copies one channel's block of the image. The masks are stored through
 * ModelFixture::StoreLinkMask, which sends nothing. GetLinkGroup looks for a lower channel on the
 * same side whose mask holds the channel's bit, and falls back to the channel's own mask. Mask
 * bits count from the first channel of each side. A copy never crosses sides and never targets the
 * same channel.
 */
#include "ModelFixture.h"

#include <array>
#include <vector>

namespace Layout = UnitImageLayout;

namespace {

// masks lists the link masks to store before the check, channel is the one queried, and group is
// the mask GetLinkGroup must return for it.
struct LinkCase {
    const char* name;
    std::vector<std::pair<int, std::uint16_t>> masks; // channel, stored link mask
    int channel;
    std::uint16_t group;
};

// Lets gtest name a failing case by its description instead of dumping the fields.
void PrintTo(const LinkCase& c, std::ostream* out)
{
    *out << c.name;
}

// Example: with channel 0 holding 0b0011 and channel 1 holding 0b0100, channel 2 is found in
// channel 1's mask. Channel 8 holding 0b0110 covers channel 10, because bit 2 counts from channel
// 8.
const LinkCase LinkCases[] = {
    {"leader holds its members", {{0, 0b0111}, {1, 0}, {2, 0}}, 1, 0b0111},
    {"last member of a leader", {{0, 0b0111}, {1, 0}, {2, 0}}, 2, 0b0111},
    {"channel after a group leads itself", {{0, 0b0111}, {1, 0}, {2, 0}, {3, 0b1000}}, 3, 0b1000},
    {"member found under a lower leader", {{0, 0b0011}, {1, 0b0100}, {2, 0}}, 1, 0b0011},
    {"first lower mask holding it, leader or not", {{0, 0b0011}, {1, 0b0100}, {2, 0}}, 2, 0b0100},
    {"nobody holds the first channel", {{0, 0}}, 0, 0},
    {"nobody holds it: its own mask", {{0, 0b0001}, {1, 0b0100}}, 1, 0b0100},
    {"outputs count within their side", {{8, 0b0110}, {9, 0}, {10, 0}}, 10, 0b0110},
    {"outputs are not held by input masks", {{0, 0xFF}, {9, 0}}, 9, 0},
};

class LinkGroup : public ModelFixture, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkGroup, FollowsTheMasks)
{
    for (const auto& [channel, mask] : GetParam().masks)
        StoreLinkMask(channel, mask);
    EXPECT_EQ(model.GetLinkGroup(GetParam().channel), GetParam().group);
}

INSTANTIATE_TEST_SUITE_P(Masks, LinkGroup, ::testing::ValuesIn(LinkCases));

class ChannelCopy : public ModelFixture {};

TEST_F(ChannelCopy, InputTakesEverythingButNameAndLinkMask)
{
    StoreLinkMask(0, 0b0011);
    model.SetPhantom(0, 1);
    model.SetGain(0, 333);
    model.SetPeqBand(0, 2, {0x00AA0084, 0x0214}, 1);
    model.SetMute(0, 1);
    model.SetEqBypassMask(0, 0b0001);
    StoreLinkMask(2, 0b0100);
    // The source mask is now 0001 and the destination mask is 0100, so the check further down
    // shows the destination keeps its own mask rather than taking the source's.
    StoreLinkMask(0, 0b0001);
    const UnitImageBytes before = model.GetImage();

    model.CopyChannel(0, 2);

    const auto& image = model.GetImage();
    const std::size_t source = Layout::InputOffset(0);
    const std::size_t destination = Layout::InputOffset(2);
    // Bytes 8 to 60 of the input block must match the source. The first eight bytes must still
    // equal the destination's bytes in the snapshot taken before the copy.
    EXPECT_TRUE(std::equal(image.begin() + source + 8, image.begin() + source + 60, image.begin() + destination + 8));
    EXPECT_TRUE(std::equal(before.begin() + destination, before.begin() + destination + 8, image.begin() + destination));
    EXPECT_EQ(model.GetLinkMask(2), 0b0100);
    EXPECT_TRUE(model.IsPeqBandBypassed(2, 2));
    EXPECT_TRUE(model.IsMuted(2));
    // The source's bypass mask was 0001, and after the copy it also carries bit 2, the destination
    // channel.
    EXPECT_EQ(model.GetEqBypassMask(0), 0b0101);
}

TEST_F(ChannelCopy, OutputKeepsNameRoutingAndLinkMask)
{
    model.SetDelay(8, 4800);
    model.SetCompressor(8, {0x00300003, 0x00C80064});
    StoreLinkMask(9, 0b0110);

    model.CopyChannel(8, 9);

    EXPECT_EQ(model.GetDelay(9), 4800);
    EXPECT_EQ(model.GetCompressor(9), (TwoWords{0x00300003, 0x00C80064}));
    // The test never set routing or a name on channel 9, so these are channel 9's own values, and
    // the copy leaves them alone.
    EXPECT_EQ(model.GetMatrix(9), 0b0010);
    EXPECT_EQ(model.GetLinkMask(9), 0b0110);
    EXPECT_EQ(model.GetChannelName(9), (ChannelNameBytes{'O', 'u', 't', '2', 0, 0, 0, 0}));
}

TEST_F(ChannelCopy, MuteAndBypassBitsFollowTheSourceBothWays)
{
    model.SetMute(12, 1);
    model.SetEqBypassMask(12, 0b10000);
    // The unmuted, unbypassed channel 8 clears the mute and bypass bits already set on channel 12,
    // so the bits are copied and not only added.
    model.CopyChannel(8, 12);
    EXPECT_FALSE(model.IsMuted(12));
    EXPECT_EQ(model.GetEqBypassMask(12), 0);
}

TEST_F(ChannelCopy, OntoItselfOrAcrossSidesChangesNothing)
{
    model.SetGain(1, 77);
    // The sent list is cleared after SetGain, so only traffic caused by the copies below is
    // checked.
    host.sent.clear();
    const UnitImageBytes before = model.GetImage();
    model.CopyChannel(1, 1);
    // Channel 1 onto itself, an input onto an output, and channel 18 onto an input all leave both
    // the image and the host untouched.
    model.CopyChannel(1, 9);
    model.CopyChannel(18, 1);
    EXPECT_EQ(model.GetImage(), before);
    EXPECT_TRUE(host.sent.empty());
}

} // namespace
