/*
 * Carries each call from Add to its answer: Step sends or repeats it, Receive stores the response,
 * and TakeAnswers or AwaitBlocking removes it. Nothing runs by itself, so Advance has to be called
 * regularly. A repeat reuses the first request, sequence number included, with the current token.
 * The session learns from an ordered call's answer before the next ordered request is made.
 */
#include "platform/service/outbox.h"

#include <algorithm>

namespace ember::platform {
namespace {

using namespace std::chrono_literals;

// They wait one, two, three and four tenths of the time-out.
constexpr int kAttempts = 4;
constexpr auto kFlushWait = 2s;

ServerResponse TimedOut() {
    return ServerResponse(protocol::Reply{protocol::kTimedOut, ""});
}

}  // namespace

void Outbox::Add(Call call, Form form, ServiceClient::Callback callback) {
    const Milliseconds deadline = clock_() + session_.settings.timeout + call.held;
    entries_.push_back({std::move(call), form, std::move(callback), deadline});
    Advance();
}

void Outbox::Advance() {
    transport_.Poll();
    bool line_is_free = true;
    for (Entry& entry : entries_) {
        // A held entry leaves the line free, so a write behind it can go out.
        if (entry.response || IsHeld(entry)) continue;
        Step(entry, line_is_free || !IsOrdered(entry));
        if (IsOrdered(entry) && !entry.response) line_is_free = false;
    }
}

ServerResponse Outbox::AwaitBlocking() {
    Entry& own = entries_.back();
    while (!own.response) {
        // An ordered call may stand behind earlier ones, so the wait is for the one in flight.
        // There is one, since blocking calls are never held and Advance has just sent the first in
        // line.
        Entry& awaited = IsOrdered(own) ? *FirstOrdered() : own;
        const Milliseconds left = std::min(awaited.attempt_ends, own.deadline) - clock_();
        // A simulated clock stands still here, so the failed wait itself ends the attempt.
        if (!transport_.Wait(awaited.reply, std::max(left, 1ms))) RepeatOrGiveUp(awaited);
        Advance();
    }
    ServerResponse response = std::move(*own.response);
    entries_.pop_back();
    return response;
}

void Outbox::Flush() {
    const Milliseconds end = clock_() + 2 * kFlushWait;
    bool repeated = false;
    for (Advance(); Entry* first = FirstOrdered(); Advance()) {
        // No wait starts after 4 seconds, though one begun just before may last 2 more.
        if (clock_() >= end) return;
        if (transport_.Wait(first->reply, kFlushWait)) continue;
        // One lost message must not keep the last save at home.
        if (std::exchange(repeated, true)) return;
        RepeatOrGiveUp(*first);
    }
}

void Outbox::SetPaused(bool paused) {
    for (Entry& entry : entries_) {
        // Must come before paused_ changes, because IsHeld reads it. On resuming, held calls get a
        // full time-out from now.
        if (IsHeld(entry)) entry.deadline = clock_() + session_.settings.timeout;
    }
    paused_ = paused;
}

std::vector<Outbox::Answer> Outbox::TakeAnswers(Form form) {
    std::vector<Answer> answers;
    // Callbacks are handed out, not run here, so one that adds a call cannot disturb this loop.
    entries_.remove_if([&](Entry& entry) {
        if (entry.form != form || !entry.response) return false;
        answers.push_back({std::move(entry.callback), std::move(*entry.response)});
        return true;
    });
    return answers;
}

// A refresh counts as unordered, so it can pass an ordered call that is still waiting.
bool Outbox::IsOrdered(const Entry& entry) {
    return entry.call.kind != Call::Kind::independent && entry.call.kind != Call::Kind::refresh;
}

// A write is never held, or a later one from outside the queue would overtake it.
bool Outbox::IsHeld(const Entry& entry) const {
    const bool is_write = entry.call.kind == Call::Kind::write || entry.call.kind == Call::Kind::grant;
    return paused_ && entry.form == Form::queued && entry.attempts == 0 && !is_write;
}

Outbox::Entry* Outbox::FirstOrdered() {
    const auto first = std::ranges::find_if(entries_, [](const Entry& entry) {
        return IsOrdered(entry) && !entry.response && entry.attempts > 0;
    });
    return first == entries_.end() ? nullptr : &*first;
}

// A time-out of 10 s gives attempts of 1, 2, 3 and 4 s, together the whole time-out.
Outbox::Milliseconds Outbox::AttemptLimit(const Entry& entry) const {
    return Milliseconds(session_.settings.timeout) * entry.attempts / 10 + entry.call.held;
}

void Outbox::Step(Entry& entry, bool may_send) {
    const auto has_reply = [&] {
        return entry.reply.valid() && entry.reply.wait_for(0s) == std::future_status::ready;
    };
    // A reply that is already here counts even after the deadline. Calls still waiting in line
    // expire here too.
    if (!has_reply() && clock_() >= entry.deadline) {
        entry.response = TimedOut();
        return;
    }
    if (entry.attempts == 0) {
        if (!may_send) return;
        // Made at the first sending, not in Add, so writes are numbered in the order they go out.
        entry.request = session_.MakeRequest(entry.call);
        Send(entry);
    } else if (!has_reply() && clock_() >= entry.attempt_ends) {
        RepeatOrGiveUp(entry);
    }
    while (!entry.response && has_reply()) Receive(entry);
}

void Outbox::Send(Entry& entry) {
    ++entry.attempts;
    entry.request.token = session_.TokenFor(entry.call.kind);
    entry.attempt_ends = clock_() + AttemptLimit(entry);
    // Replaces the earlier future, so a late reply to an overdue attempt is dropped.
    entry.reply = transport_.Send(entry.request, AttemptLimit(entry));
}

void Outbox::RepeatOrGiveUp(Entry& entry) {
    if (entry.attempts < kAttempts && clock_() < entry.deadline) {
        Send(entry);
    } else {
        entry.response = TimedOut();
    }
}

void Outbox::Receive(Entry& entry) {
    const protocol::Reply reply = entry.reply.get();
    // A 401 for a token replaced since sending is worth another try; under the current token it is
    // the final answer.
    const bool token_was_replaced =
        reply.status == 401 && entry.request.token != session_.TokenFor(entry.call.kind);
    if (reply.status == protocol::kTimedOut || token_was_replaced) {
        RepeatOrGiveUp(entry);
        return;
    }
    entry.response.emplace(reply);
    session_.Learn(entry.call.kind, *entry.response);
}

}  // namespace ember::platform
