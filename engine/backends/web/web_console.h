#pragma once
// The log in the browser: each line goes to the console at its own level
// (debug and info as plain lines, warnings and errors as such), without a
// prefix the console already shows.
namespace engine {

void logToBrowserConsole();

}  // namespace engine
