#pragma once

namespace engine {

// Puts every device service back to its desktop form and drops undelivered answers,
// as a fresh start of the client on the same data folder would find them.
void ResetDeviceServices();

} // namespace engine
