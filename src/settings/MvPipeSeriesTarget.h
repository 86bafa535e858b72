// The files the pipe-series writers may replace. Their paths come from the project file,
// so a crafted project must not be able to make them overwrite anything else: a target
// must be named "PipeSeries.xml" or "PipeSeries_user.xml" (letter case as Windows
// ignores it) and lie inside the installation's database folder or the user's folder.
#pragma once

#include <string>

// True when path may be written by the pipe-series writers. Paths with "." or ".."
// components are refused outright, as is everything when neither folder is known.
bool IsPipeSeriesTarget(const std::string& path);
