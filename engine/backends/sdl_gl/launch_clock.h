#pragma once
namespace engine {

// Seconds since the process was started, as the system counts it (in steps of
// its clock tick, so never less than the truth); negative when unknown.
double secondsSinceLaunch();
// CPU seconds the process has used so far, on all its threads.
double cpuSecondsSoFar();

}  // namespace engine
