/*
 * Waits on a panel for its first onEnable, then looks the sticker up, stores it and plays a short
 * sequence on a picture made as the panel's child. stickerOnShow attaches the component and hands
 * it the name.
 */
#include "scenes/effects/StickerOnShow.h"

#include "engine/Component.h"
#include "engine/Sequence.h"
#include "engine/Transform.h"
#include "runtime/Runtime.h"
#include "scenes/Kit.h"
#include "scenes/effects/Celebration.h"
#include "scenes/effects/Stickers.h"

namespace scenes::kit {
namespace {

class StickerOnShow : public rt::Component {
public:
    std::string sticker;

protected:
    void onEnable() override {
        if (given_) return;
        // Set before the lookup, so an unknown name is logged once and not at every showing.
        given_ = true;
        rt::Runtime& rt = runtime();
        const stickers::Sticker* s = stickers::find(sticker);
        if (!s) {
            rt.log().info("unknown sticker: " + sticker);
            return;
        }
        // No Made is passed, so the stored value is 1. The result is ignored: the picture flies
        // for an already earned sticker too.
        stickers::keep(rt.prefs(), sticker);
        rt::GameObject& picture =
            prop(rt, &gameObject(),
                 {.name = "ShownSticker", .at = {0, 60, 0}, .art = s->art, .size = {260, 260}});
        picture.transform().setLocalScale({0, 0, 0});
        rt::Sequence(gameObject())
            .wait(0.4f)
            .scale(picture, 1, 0.5f, rt::Ease::OutBack)
            .wait(0.7f)
            .localMove(picture, kStickerBookCorner, 0.7f, rt::Ease::InOutQuad)
            .with()
            .scale(picture, 0.4f, 0.7f, rt::Ease::InOutQuad)
            .start();
    }

private:
    bool given_ = false;
};

}  // namespace

void stickerOnShow(rt::GameObject& panel, const std::string& sticker) {
    panel.addComponent<StickerOnShow>().sticker = sticker;
}

}  // namespace scenes::kit
