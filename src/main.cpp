/*
 * Hands the command line to gantrel::Main, whose result becomes the exit status.
 */
#include "app/Startup.h"

int main(int argc, char** argv) {
    return gantrel::Main(argc, argv);
}
