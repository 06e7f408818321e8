#pragma once

namespace platform::net {

/// How an in-process link misbehaves. Loss and delay apply to every packet on the wire; the
/// reliable channel recovers from them by resending, the unreliable one does not.
struct LoopbackConditions {
    /// Share of packets (data and acknowledgements) lost on the wire, 0 to 1.
    double lossRate = 0.0;
    /// Fixed one-way delay in seconds.
    double delay = 0.0;
    /// Extra random one-way delay in seconds, uniform in [0, jitter]; packets overtake each other.
    double jitter = 0.0;
    /// Seconds before an unacknowledged reliable packet is sent again.
    double resendTimeout = 0.02;
};

}  // namespace platform::net
