/*
 * Lets an environment variable replace the default quiet delay.
 */
#include "RecoverySettings.h"

#include <QString>

#include <algorithm>

TRecoveryTimes RecoveryTimesFromEnvironment() {
    TRecoveryTimes times;
    bool number = false;
    const double seconds = qEnvironmentVariable("MAVELO_RECOVERY_DELAY").toDouble(&number);
    if (number && seconds >= 0.05 && seconds <= 3600)
        times.Quiet = std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
    // A delay of 120 seconds raises Longest to 120 seconds too.
    times.Longest = std::max(times.Longest, times.Quiet);
    return times;
}
