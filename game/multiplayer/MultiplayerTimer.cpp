/*
 * Runs a countdown that each client works out from one start time shared through the room.
 * StartRoundNow writes the server's time into the room property, OnRoomPropertiesChanged copies it
 * into StartTime, and Update counts down from there. After the results pause the master client
 * raises startRoundWhenTimeIsSynced, which makes Update call StartRoundNow again.
 */
#include "game/multiplayer/MultiplayerTimer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeBuilder.h"
#include "game/multiplayer/SceneLabel.h"
#include "game/multiplayer/MultiplayerGame.h"
#include "game/multiplayer/NetSession.h"
#include "platform/net/NetClient.h"

#include <fmt/format.h>

namespace game {
namespace {

// A server time below this counts as not known yet.
constexpr double kUnsyncedClock = 0.0001;
constexpr float kFirstCheckSeconds = 3.0f;

}  // namespace

void MultiplayerTimer::Describe(engine::TypeBuilder& b) {
    b.Field("SecondsPerTurn", &MultiplayerTimer::SecondsPerTurn)
        .Field("WaitAfterCompleteTime", &MultiplayerTimer::WaitAfterCompleteTime)
        .Operation("StartRoundNow", &MultiplayerTimer::StartRoundNow)
        .Operation("CheckGameStart", &MultiplayerTimer::CheckGameStart);
}

// Fractions are cut off, not rounded: 125.7 becomes 125 and shows as 2:05.
std::string MultiplayerTimer::ClockText(double remainingSeconds) {
    const auto whole = static_cast<long long>(remainingSeconds);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

void MultiplayerTimer::Start() {
    Invoke("CheckGameStart", kFirstCheckSeconds);
}

bool MultiplayerTimer::RoomHasRound() const {
    NetSession* net = session();
    return net && net->client().RoomProperties().contains(StartTimeKey);
}

// With fewer than two players it returns without touching the flag, so a pending request survives
// and Update retries it. StartTime is not set here; it follows from the property change.
void MultiplayerTimer::StartRoundNow() {
    NetSession* net = session();
    if (!net || !net->client().InRoom() || net->client().Players().size() < 2) return;
    const double now = net->client().ServerTime();
    if (now < kUnsyncedClock) {
        startRoundWhenTimeIsSynced = true;
        return;
    }
    startRoundWhenTimeIsSynced = false;
    net->client().SetRoomProperty(StartTimeKey, platform::net::NetValue(now));
}

void MultiplayerTimer::CheckGameStart() {
    NetSession* net = session();
    if (net && net->client().InRoom() && !RoomHasRound()) StartRoundNow();
}

// A master client writes a new start time even if the room already has one; others do so only when
// there is none.
void MultiplayerTimer::OnJoinedRoom() {
    NetSession* net = session();
    if (net && (net->client().IsMasterClient() || !RoomHasRound())) StartRoundNow();
}

void MultiplayerTimer::OnMasterChanged(const platform::net::NetPlayer&) {
    // The new master takes over the restarts; a running round keeps its start time.
    if (!RoomHasRound()) StartRoundNow();
}

void MultiplayerTimer::OnRoomPropertiesChanged(const platform::net::NetProperties& changed) {
    auto it = changed.find(StartTimeKey);
    if (it == changed.end()) return;
    const auto* start = std::get_if<double>(&it->second);
    if (!start) return;
    // A start time equal to the last one recorded is not listed twice.
    if (roundStarts_.empty() || roundStarts_.back() != *start) roundStarts_.push_back(*start);
    StartTime = *start;
}

void MultiplayerTimer::Update() {
    if (startRoundWhenTimeIsSynced) StartRoundNow();
    NetSession* net = session();
    if (StartTime == 0 || !net) return;
    // With a start at 1000 and 180 seconds per turn, server time 1120.5 leaves 59.5, shown as
    // 0:59.
    const double remaining = StartTime - net->client().ServerTime() + SecondsPerTurn;
    // The clock shows whole seconds, so its label changes once a second.
    if (remaining >= 0 && static_cast<long long>(remaining) != shownSecond_) {
        shownSecond_ = static_cast<long long>(remaining);
        SceneLabel::Set(scene(), "TimerText", ClockText(remaining));
    }
    // EndGame is called on each frame of the first second after the end; a client that arrives
    // later in the pause skips it.
    if (remaining <= 0 && remaining > -1)
        if (MultiplayerGame* local = MultiplayerGame::LocalIn(scene())) local->EndGame(WaitAfterCompleteTime);
    // With a 20 second pause this is reached 200 seconds after the start. Testing the flag keeps
    // the request from repeating while one is pending.
    if (remaining <= -WaitAfterCompleteTime && net->client().IsMasterClient() &&
        !startRoundWhenTimeIsSynced) {
        engine::Log::Info("Restart Level");
        startRoundWhenTimeIsSynced = true;
    }
}

}  // namespace game
