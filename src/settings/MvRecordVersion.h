// The version the settings records of this release write first. Their readers take the
// stored version and do not use it: the fields have not changed since.
#pragma once

inline constexpr int kMvSettingsRecordVersion = 600;
