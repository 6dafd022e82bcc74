// A moment's picture taken from the scene's own things: it draws what is shown of them when the
// moment plays (a hidden part is left out), in their places one to another, fitted to the
// picture's size; a name with no object is one log line, and with nothing shown the stock
// picture is drawn instead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Transform.h"
#include "scenes/Kit.h"
#include "scenes/effects/EndMoment.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;
namespace kit = scenes::kit;

std::vector<std::string> artsOn(Harness& h, const std::string& picture) {
    std::vector<std::string> arts;
    for (rt::Transform* child : h.object(picture).transform().children())
        arts.push_back(child->gameObject().getComponent<rt::Image>()->sprite.name);
    return arts;
}

TEST(MomentPictures, APictureTakenFromTheScenesThingsDrawsWhatIsShownOfThemThen) {
    Harness h;
    rt::GameObject& table = h.rt().createObject("Table");
    kit::placeOnScreen(table);
    // A crate 400 wide with a label on it 100 to the right, a hidden sticker, and a second
    // crate whose only part is hidden.
    rt::GameObject& crate = kit::prop(
        h.rt(), &table,
        {.name = "Crate", .at = {-200, 0, 0}, .art = "goods/crate_mango", .size = {400, 200}});
    kit::prop(h.rt(), &crate,
              {.name = "Label", .at = {100, 0, 0}, .art = "fruit/mango", .size = {80, 80}});
    kit::prop(h.rt(), &crate,
              {.name = "Sticker", .art = "fruit/grape", .size = {80, 80}, .shown = false});
    kit::prop(
        h.rt(), &table,
        {.name = "HiddenCrate", .art = "goods/crate_mango", .size = {400, 200}, .shown = false});
    h.frame();

    kit::playMoment(
        h.rt(),
        {.pictures = {
             {.art = "icons/trophy", .size = {200, 300}, .takenFrom = {"Crate", "NoSuchThing"}},
             {.art = "icons/trophy", .takenFrom = {"HiddenCrate"}}}});
    h.seconds(0.8);  // grown to their whole size
    EXPECT_EQ(artsOn(h, "MomentPicture1"),
              (std::vector<std::string>{"goods/crate_mango", "fruit/mango"}))
        << "the hidden sticker is left out";
    EXPECT_TRUE(h.object("MomentPicture1").getComponent<rt::Image>() == nullptr ||
                h.object("MomentPicture1").getComponent<rt::Image>()->sprite.empty());
    EXPECT_TRUE(h.logged("no object for the moment's picture: NoSuchThing"));

    // Fitted into 200 x 300: the crate (the whole, 400 x 200) is drawn 200 wide, the label half as
    // far right and half as big.
    const auto& pieces = h.object("MomentPicture1").transform().children();
    ASSERT_EQ(pieces.size(), 2u);
    const auto* crateImage = pieces[0]->gameObject().getComponent<rt::Image>();
    const auto* labelImage = pieces[1]->gameObject().getComponent<rt::Image>();
    EXPECT_NEAR(crateImage->size.x, 200, 0.01f);
    EXPECT_NEAR(labelImage->size.x, 40, 0.01f);
    EXPECT_NEAR(pieces[1]->localPosition().x - pieces[0]->localPosition().x, 50, 0.01f);
    EXPECT_NEAR(pieces[1]->localPosition().y - pieces[0]->localPosition().y, 0, 0.01f);

    EXPECT_EQ(h.object("MomentPicture2").getComponent<rt::Image>()->sprite.name, "icons/trophy")
        << "nothing of it shown: the stock picture";
    EXPECT_TRUE(artsOn(h, "MomentPicture2").empty());
}

}  // namespace
