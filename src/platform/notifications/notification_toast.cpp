/*
 * Shows notifications one at a time as a card that slides in at the top of the screen.
 * `CreateNotificationToast` puts the component on a canvas of its own, `Awake` builds the hidden
 * card, and `Update` takes the next entry from `queue_` when none is showing and otherwise moves
 * the card. `shownFor_` holds the state: negative while idle, else the seconds the card has been
 * up.
 */
#include "platform/notifications/notification_toast.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace plat {
namespace {

// Above every game canvas; the advert overlay is higher still.
constexpr int kToastSortingOrder = 900;
constexpr eng::Vec2 kCardSize{660, 150};
constexpr float kCardTop = 24;

const char* IconArt(NotificationIcon icon) {
    switch (icon) {
        case NotificationIcon::Clock:
            return "notify_clock";
        case NotificationIcon::Event:
            return "notify_event";
        case NotificationIcon::Heart:
            return "heart";
        case NotificationIcon::Message:
            return "notify_message";
        case NotificationIcon::Star:
            return "star";
        case NotificationIcon::Bell:
            break;
    }
    // Serves the bell and also any value outside the enumerators.
    return "notify_bell";
}

}  // namespace

NotificationToast* CreateNotificationToast(eng::Engine& engine) {
    eng::Canvas* canvas = eng::CreateCanvas(engine, "NotificationToast", kToastSortingOrder);
    engine.KeepAcrossLoads(&canvas->object());
    return canvas->object().Add<NotificationToast>();
}

void NotificationToast::Awake() {
    eng::Object* card = eng::CreateWidget(
        &object(), "Card", eng::RectLayout::Fixed(kCardSize, {0.5f, 0}, {0.5f, 0}), {0, kCardTop});
    card->Add<eng::Image>("panel")->Sliced(0.25f, 40);
    eng::Object* icon = eng::CreateWidget(card, "Icon", eng::RectLayout::Fixed({96, 96}, {0, 0.5f}), {80, 0});
    auto* image = icon->Add<eng::Image>("notify_bell");
    image->preserveAspect = true;
    eng::Object* title =
        eng::CreateWidget(card, "Title", eng::RectLayout{{0, 0}, {1, 0.5f}, {0, 0.5f}, {-170, 0}}, {150, 0});
    auto* titleText = title->Add<eng::Text>("", 40, eng::Color::Hex(0x5a2a82));
    titleText->style.align = eng::HAlign::Left;
    titleText->shrinkToFit = true;
    eng::Object* message = eng::CreateWidget(
        card, "Message", eng::RectLayout{{0, 0.5f}, {1, 1}, {0, 0.5f}, {-170, 0}}, {150, 0});
    auto* messageText = message->Add<eng::Text>("", 30, eng::Color::Hex(0x3b3b58));
    messageText->style.align = eng::HAlign::Left;
    messageText->shrinkToFit = true;
    // `Update` and `ShowNext` do nothing while `card_` is null, so it must be set together with
    // the widgets they write to.
    card_ = card;
    title_ = titleText;
    message_ = messageText;
    icon_ = image;
    card->SetActive(false);
}

const std::string& NotificationToast::ShownTitle() const {
    // A lasting empty string, because the function returns a reference.
    static const std::string kNone;
    return (shownFor_ >= 0 && title_) ? title_->text : kNone;
}

void NotificationToast::ShowNext() {
    if (queue_.empty() || !card_) return;
    Notification n = std::move(queue_.front());
    queue_.pop_front();
    title_->text = n.title;
    message_->text = n.message;
    icon_->art = IconArt(n.icon);
    // A fully transparent tint would hide the icon, so alpha 0 falls back to white.
    icon_->color = n.iconColor.a > 0 ? n.iconColor : eng::Color::White();
    card_->SetActive(true);
    shownFor_ = 0;
}

void NotificationToast::Update() {
    if (!card_) return;
    if (shownFor_ < 0) {
        // When this starts a card, the code below still runs in the same frame and moves it to its
        // hidden position, so it does not flash where the last one stopped.
        ShowNext();
        if (shownFor_ < 0) return;
    } else {
        // Unscaled time, so the card does not depend on the speed of game time.
        shownFor_ += engine().clock().UnscaledDeltaTime();
    }
    if (shownFor_ >= kShowSeconds) {
        card_->SetActive(false);
        shownFor_ = -1;
        return;
    }
    // Slides down from above the screen, rests, and slides back up.
    float in = std::min(shownFor_, kShowSeconds - shownFor_) / kSlideSeconds;
    // `in` grows from the start and shrinks towards the end, so one curve serves both slides; the
    // clamp to 1 is the rest between them.
    float t = std::clamp(in, 0.0f, 1.0f);
    // Gives -(150 + 24) = -174, wholly above the screen. At t = 0.5 the eased factor is 0.75 and y
    // is -174 + 198 * 0.75 = -25.5; at t = 1 the card rests at 24.
    float hidden = -(kCardSize.y + kCardTop);
    card_->SetLocalPosition({0, hidden + (kCardTop - hidden) * (1 - (1 - t) * (1 - t))});
}

}  // namespace plat
