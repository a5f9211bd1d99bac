#pragma once
// SIGTERM, SIGINT and SIGHUP ask the application to quit: the frame loop ends
// after the current frame, so the exit-time saves still run. Standard input
// then reads as ended, so a script waiting for its next line stops too.
namespace engine {

void installQuitSignals();
// The signal that asked to quit, or 0.
int quitSignal();

}  // namespace engine
