#include "product/MvConnectorManager.h"

// Defined here rather than in the header so that the module exports them: the suite's
// other modules make and copy these values through the module's own code.
MvConnectorManager::MvConnectorManager() = default;
MvConnectorManager::MvConnectorManager(const MvConnectorManager& other) = default;
MvConnectorManager::MvConnectorManager(MvConnectorManager&& other) noexcept = default;
MvConnectorManager& MvConnectorManager::operator=(const MvConnectorManager& other) = default;
MvConnectorManager& MvConnectorManager::operator=(MvConnectorManager&& other) noexcept = default;
MvConnectorManager::~MvConnectorManager() = default;
