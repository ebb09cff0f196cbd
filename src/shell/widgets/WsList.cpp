/*
 * Carries one web service request at a time for a list and sorts its reply into success, refusal
 * or failure. send() drops the request before it, notes the current serial and sign-out counter,
 * and hands the shell two callbacks that compare these notes before they touch the list. cancel()
 * moves the serial on, which makes older replies stale, and settle() forgets the request and ends
 * the overlay before a handler runs. The tap rules at the end stand apart: they pair a press with
 * the click after it and decide whether that click counts.
 */
#include "shell/widgets/WsList.h"

#include "runtime/core/Log.h"
#include "runtime/core/Loop.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextFormat.h"
#include "shell/keys/TextContentConstants.h"
#include "shell/services/WebServiceControler.h"
#include "shell/widgets/IPanelHost.h"

namespace shell {

namespace {

// Bumped at every sign-out: a request remembers the session it was sent in.
uint64_t& session() {
    static uint64_t value = 0;
    return value;
}

}  // namespace

WsList::WsList(IPanelHost& shell, Success rule, std::function<void()> startOverlay,
               std::function<void()> endOverlay)
    : shell_(shell),
      rule_(rule),
      startOverlay_(std::move(startOverlay)),
      endOverlay_(std::move(endOverlay)) {}

WsList::~WsList() {
    if (auto request = pending_.lock()) request->destroy();
}

// Stops no request itself: the counter is common to all lists, and each reply compares it with the
// value noted at its send.
void WsList::signedOut() {
    ++session();
}

// Under NotZero the number 0.0 refuses as 0 does, while false or "00" passes; a reply without a
// status fails under both rules.
bool WsList::succeeded(const nlohmann::json& reply, Success rule) {
    const auto* status = runtime::wire::at(reply, "status");
    if (!status) return false;
    if (rule == Success::One) return runtime::wire::isOne(*status);
    // Only a 0 refuses: a status of another kind or text is success for these screens.
    return !(status->is_number() && status->get<double>() == 0) &&
           !(status->is_string() && status->get<std::string>() == "0");
}

// The result can refer into reply, so it must not outlive it; the shared empty array lets a
// missing or odd "data" be looped over like an empty list.
const nlohmann::json& WsList::rows(const nlohmann::json& reply) {
    static const nlohmann::json none = nlohmann::json::array();
    const auto* data = runtime::wire::at(reply, "data");
    return data && data->is_array() ? *data : none;
}

void WsList::settle() {
    pending_.reset();
    if (overlay_) {
        overlay_ = false;
        if (endOverlay_) endOverlay_();
    }
}

void WsList::cancel() {
    if (auto request = pending_.lock()) request->destroy();
    pending_.reset();
    ++serial_;
}

void WsList::drop() {
    cancel();
    settle();
}

void WsList::send(const std::string& key, std::vector<std::string> values, Handlers handlers) {
    // The overlay of a request this one replaces stays up for it.
    cancel();
    if (!handlers.withOverlay) settle();
    const auto fail = [this](const Handlers& h, const std::string& message) {
        if (h.notify) shell_.showNotify(runtime::escapeHtmlText(message));
        if (h.onFailure) h.onFailure(message);
    };
    // Read after cancel() has moved it on: if serial_ was 4, this request holds 5 and is current
    // until the next cancel() makes it 6.
    const uint64_t serial = serial_;
    const uint64_t sentIn = session();
    std::weak_ptr<bool> alive = alive_;
    // Whether the reply still belongs to this list; a stale one only logs.
    auto current = [this, alive, serial, sentIn, key] {
        // Comes first, because the lines after it read members of a list that may be gone.
        if (!alive.lock()) return false;
        if (serial != serial_ || sentIn != session()) {
            runtime::log::info("a superseded reply of " + key + " was dropped");
            return false;
        }
        return true;
    };
    auto shared = std::make_shared<Handlers>(std::move(handlers));
    // The list shows its own notices: a reply that no longer belongs shows none.
    pending_ = shell_.callAction(
        key, std::move(values),
        [this, current, shared, fail](const nlohmann::json& reply) {
            if (!current()) return;
            // Must precede the handlers: one that sends again sets a new pending_, which a later
            // settle() would forget.
            settle();
            if (!runtime::wire::at(reply, "status")) {
                runtime::log::warn("a reply without a status was taken as a failure");
                return fail(*shared, TextContentConstants::CANNOT_LOAD_WS);
            }
            if (!succeeded(reply, rule_) && shared->onRefused) return shared->onRefused(reply);
            if (!succeeded(reply, rule_))
                return fail(*shared,
                            runtime::wire::textFromAny(runtime::wire::member(reply, "message")));
            if (shared->onSuccess) shared->onSuccess(reply);
        },
        {},
        [this, current, shared, fail] {
            if (!current()) return;
            settle();
            fail(*shared, TextContentConstants::CANNOT_LOAD_WS);
        },
        false);
    // Without a template of that key it has failed already.
    if (inFlight() && shared->withOverlay && startOverlay_) {
        overlay_ = true;
        startOverlay_();
    }
}

void ListTap::positionRule(runtime::InteractiveObject& item, std::function<double()> contentY,
                           std::function<void()> action) {
    auto pressedAt = std::make_shared<double>(0);
    auto pressed = std::make_shared<bool>(false);
    item.addEventListener(runtime::MouseEvent::MOUSE_DOWN,
                          [contentY, pressedAt, pressed](runtime::Event&) {
                              *pressedAt = contentY();
                              *pressed = true;
                          });
    item.addEventListener(runtime::MouseEvent::CLICK,
                          [contentY, pressedAt, pressed, action](runtime::Event&) {
                              // A press at -120 and a click at -120 act, a click at -121 does not;
                              // clearing the flag makes the next click need its own press.
                              const bool still = *pressed && contentY() == *pressedAt;
                              *pressed = false;
                              if (still) action();
                          });
}

void ListTap::timeRule(runtime::InteractiveObject& item, std::function<void()> action) {
    auto pressedAt = std::make_shared<double>(-1);
    item.addEventListener(runtime::MouseEvent::MOUSE_DOWN, [pressedAt](runtime::Event&) {
        *pressedAt = runtime::Loop::current().now();
    });
    item.addEventListener(runtime::MouseEvent::CLICK, [pressedAt, action](runtime::Event&) {
        const double at = *pressedAt;
        *pressedAt = -1;
        // Pressed at 1000, a click at 1150 acts and one at 1151 does not; -1 stands for no press.
        if (at >= 0 && runtime::Loop::current().now() - at <= ListTap::TIME_RULE_MS) action();
    });
}

}  // namespace shell
