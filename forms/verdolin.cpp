/*
 * Hands the command line to Startup::Run, whose result becomes the exit status.
 */
#include "forms/startup.h"

int main(int argc, char **argv)
{
    return Startup::Run(argc, argv);
}
