/*
 * Passes the command line to RunProgram, whose return value becomes the exit status.
 */
#include "start_up.h"

int main(int argc, char** argv) {
    return kvarcelot::ui::RunProgram(argc, argv);
}
