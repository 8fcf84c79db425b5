#include "platform/ComponentRegistry.h"
#include "platform/LForm.h"

#include <QTimer>

#include <gtest/gtest.h>

TEST(ComponentTag, AnyObjectCarriesATagAndDefaultsToZero)
{
    QObject plain;
    QTimer timer;
    EXPECT_EQ(GetTag(&plain), 0);
    EXPECT_EQ(GetTag(nullptr), 0);
    SetTag(&plain, 18);
    SetTag(&timer, -1);
    EXPECT_EQ(GetTag(&plain), 18);
    EXPECT_EQ(GetTag(&timer), -1);
}

TEST(LForm, FindsNestedControlsIgnoringLetterCase)
{
    LForm form;
    auto* box = new QWidget(&form);
    box->setObjectName("rzgParamInA");
    auto* slider = new QWidget(box);
    slider->setObjectName("isGainInA");
    auto* action = new QObject(&form);
    action->setObjectName("Memorize");

    EXPECT_EQ(form.FindComponent("ISGAININA"), slider);
    EXPECT_EQ(form.FindComponent("isgaininA"), slider);
    EXPECT_EQ(form.FindComponent("memorize"), action);
    EXPECT_EQ(form.FindComponentAs<QWidget>("rzgParamInA"), box);
    EXPECT_EQ(form.FindComponent("isGainInB"), nullptr);
    EXPECT_EQ(form.FindComponent(""), nullptr);
}

TEST(LForm, LookupFollowsRenamedMovedAndDestroyedControls)
{
    LForm form;
    LForm other;
    auto* first = new QWidget(&form);
    first->setObjectName("lbMessage");
    ASSERT_EQ(form.FindComponent("lbMessage"), first);

    first->setObjectName("lbOld");
    EXPECT_EQ(form.FindComponent("lbMessage"), nullptr);
    EXPECT_EQ(form.FindComponent("lbOld"), first);

    first->setParent(&other);
    EXPECT_EQ(form.FindComponent("lbOld"), nullptr);

    auto* second = new QWidget(&form);
    second->setObjectName("lbMessage");
    EXPECT_EQ(form.FindComponent("lbMessage"), second);
    delete second;
    EXPECT_EQ(form.FindComponent("lbMessage"), nullptr);
}

// A lookup notes the whole tree; controls made after it, and names two controls share, are still
// found as a plain search would find them.
TEST(LForm, LookupsAfterTheTreeGrowsAndOfSharedNames)
{
    LForm form;
    auto* box = new QWidget(&form);
    auto* nested = new QWidget(box);
    nested->setObjectName("lbValue");
    auto* later = new QWidget(&form);
    later->setObjectName("LBVALUE");
    auto* gain = new QWidget(&form);
    gain->setObjectName("edGain");
    ASSERT_EQ(form.FindComponent("edGain"), gain);
    EXPECT_EQ(form.FindComponent("lbValue"), nested);
    EXPECT_EQ(form.FindComponent("edQ"), nullptr);

    auto* made = new QWidget(box);
    made->setObjectName("edQ");
    EXPECT_EQ(form.FindComponent("edQ"), made);
    delete nested;
    EXPECT_EQ(form.FindComponent("lbValue"), later);
}

// Of two controls with one name, the lookup finds the one a depth-first walk meets first: a
// control nested in an earlier box before a later sibling of that box.
TEST(ComponentRegistry, ADuplicateNameFindsTheFirstInTreeOrder)
{
    QObject root;
    auto* box = new QObject(&root);
    auto* nested = new QObject(box);
    nested->setObjectName("lbValue");
    auto* later = new QObject(&root);
    later->setObjectName("LBVALUE");
    EXPECT_EQ(FindDescendantByName(root, "lbValue"), nested);
    EXPECT_EQ(FindDescendantByName(*later, "lbValue"), nullptr);
}
