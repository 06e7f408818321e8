#pragma once

#include "engine/core/Handle.h"
#include "game/multiplayer/NetBehaviour.h"

#include <string>
#include <vector>

namespace game {

/// The round clock of a multiplayer scene: the round's start time on the server's clock lives
/// in the room property "st", so every client counts down the same round, and whoever is master
/// client starts the next one after the results.
class MultiplayerTimer : public NetBehaviour {
public:
    static constexpr std::string_view TypeName = "MultiplayerTimer";
    /// The room property holding the round's start time.
    static constexpr const char* StartTimeKey = "st";

    /// Length of a round in seconds.
    int SecondsPerTurn = 180;
    /// Length of the results pause after a round in seconds.
    int WaitAfterCompleteTime = 20;
    /// The round's start time as last received; 0 while no round is known.
    double StartTime = 0;
    /// A start attempt waits for the clock or a second player and is retried every frame.
    bool startRoundWhenTimeIsSynced = false;

    /// The clock text for a remaining time: whole minutes and two-digit seconds (3:00, 0:59).
    static std::string ClockText(double remainingSeconds);

    /// Writes a new start time into the room when two players are present and the clock is known.
    void StartRoundNow();
    /// Starts a round when the room has none.
    void CheckGameStart();
    /// Every round start this client has learnt of during the visit, in order.
    const std::vector<double>& roundStarts() const { return roundStarts_; }

    void Start() override;
    void Update() override;
    void OnJoinedRoom() override;
    void OnMasterChanged(const platform::net::NetPlayer& master) override;
    void OnRoomPropertiesChanged(const platform::net::NetProperties& changed) override;

    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

private:
    bool RoomHasRound() const;

    std::vector<double> roundStarts_;
    long long shownSecond_ = -1;
};

}  // namespace game
