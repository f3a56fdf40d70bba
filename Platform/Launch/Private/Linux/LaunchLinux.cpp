/*
 * Joins the program's arguments into one command line for GuardedMain, whose result becomes the
 * exit code.
 */
#include "LaunchEngineLoop.h"
#include "Misc/CommandLine.h"

int main(int ArgC, char* ArgV[])
{
	const FString CmdLine = FCommandLine::BuildFromArgV(ArgC, ArgV);
	return GuardedMain(*CmdLine);
}
