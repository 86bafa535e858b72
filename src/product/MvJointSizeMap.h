// Which named parameters give the cross-section size of each joint of a product: joint
// index to the first and (for two-size joints) the second parameter name.
#pragma once

#include <map>
#include <string>
#include <utility>

using MvJointSizeMap = std::map<int, std::pair<std::string, std::string>>;
