#pragma once

#include "ui/mainwindow/RecoveryKeeper.h"

// How soon after the last change a recovery copy is made: 5 seconds, or the
// seconds MAVELO_RECOVERY_DELAY gives (0.05 to 3600, for tests and slow
// disks; anything else is passed over). At least once a minute while changes
// go on, or once a delay when that is longer.
TRecoveryTimes RecoveryTimesFromEnvironment();
