/*
 * Runs the piece-kind parser on arbitrary text and drops its result.
 */
#include "board_game/board_data.h"
#include "fuzz/data_target.h"

ORMUND_DATA_FUZZER([](const std::string& text) { Ormund::ParsePieceKinds(text, "pieces.json"); })
