#pragma once
// Seconds since the process was started, as the system counts it (in steps of
// its clock tick, so never less than the truth); negative when unknown.
namespace engine {

double secondsSinceLaunch();

}  // namespace engine
