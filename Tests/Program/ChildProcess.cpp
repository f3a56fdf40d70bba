/*
 * Runs a program as a child process, captures what it writes, and offers helpers that split output
 * into lines and make scratch folders. The argument array is ready before the fork; the child
 * sends its two outputs into pipes and executes the program. The parent reads both pipes to their
 * end before it waits for the child, and only then works out the exit code.
 */
#include "ChildProcess.h"

#include <stdlib.h>

#include <cerrno>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

FChildProcessResult RunChildProcess(const std::filesystem::path& Program, const std::vector<std::string>& Args, const std::filesystem::path& WorkingDir)
{
	// The pointers lead into ProgramName and ArgsCopy, so neither may change before execv has used
	// them.
	std::vector<char*> ArgV;
	std::string ProgramName = Program.string();
	ArgV.push_back(ProgramName.data());
	std::vector<std::string> ArgsCopy = Args;
	for (std::string& Arg : ArgsCopy)
	{
		ArgV.push_back(Arg.data());
	}
	ArgV.push_back(nullptr);
	const std::string Dir = WorkingDir.string();

	FChildProcessResult Result;
	int OutPipe[2];
	int ErrPipe[2];
	if (pipe(OutPipe) != 0 || pipe(ErrPipe) != 0)
	{
		return Result;
	}
	const pid_t Child = fork();
	if (Child == 0)
	{
		// Only async-signal-safe calls between fork and exec.
		dup2(OutPipe[1], STDOUT_FILENO);
		dup2(ErrPipe[1], STDERR_FILENO);
		close(OutPipe[0]);
		close(OutPipe[1]);
		close(ErrPipe[0]);
		close(ErrPipe[1]);
		if (chdir(Dir.c_str()) != 0)
		{
			_exit(126);
		}
		execv(ArgV[0], ArgV.data());
		_exit(127);
	}
	// While the parent holds a write end open, the reads below can never reach end of file.
	close(OutPipe[1]);
	close(ErrPipe[1]);

	// Both streams are drained together, so a child that fills one pipe never waits on the other.
	pollfd Streams[2] = {{OutPipe[0], POLLIN, 0}, {ErrPipe[0], POLLIN, 0}};
	std::string* Texts[2] = {&Result.StdOut, &Result.StdErr};
	int Open = 2;
	while (Open > 0)
	{
		if (poll(Streams, 2, -1) < 0)
		{
			if (errno == EINTR)
			{
				continue;
			}
			break;
		}
		for (int Index = 0; Index < 2; ++Index)
		{
			if (Streams[Index].fd < 0 || !(Streams[Index].revents & (POLLIN | POLLHUP | POLLERR)))
			{
				continue;
			}
			char Buffer[4096];
			const ssize_t Count = read(Streams[Index].fd, Buffer, sizeof(Buffer));
			if (Count > 0)
			{
				Texts[Index]->append(Buffer, static_cast<size_t>(Count));
			}
			else if (Count == 0 || errno != EINTR)
			{
				close(Streams[Index].fd);
				// poll passes over a negative descriptor, so the other stream goes on alone.
				Streams[Index].fd = -1;
				--Open;
			}
		}
	}
	for (pollfd& Stream : Streams)
	{
		if (Stream.fd >= 0)
		{
			close(Stream.fd);
		}
	}

	int Status = 0;
	// When fork fails, Child is -1, both pipes end at once and ExitCode keeps its -1.
	if (Child > 0 && waitpid(Child, &Status, 0) == Child)
	{
		Result.ExitCode = WIFEXITED(Status) ? WEXITSTATUS(Status) : -WTERMSIG(Status);
	}
	return Result;
}

std::vector<std::string> SplitLines(const std::string& Text)
{
	std::vector<std::string> Lines;
	std::string::size_type Start = 0;
	// A newline ends a line rather than starting one: "a\n\nb\n" gives "a", "" and "b", with no
	// empty fourth line.
	while (Start < Text.size())
	{
		const std::string::size_type End = Text.find('\n', Start);
		Lines.push_back(Text.substr(Start, End == std::string::npos ? std::string::npos : End - Start));
		Start = End == std::string::npos ? Text.size() : End + 1;
	}
	return Lines;
}

std::filesystem::path MakeTempFolder(const std::string& Prefix)
{
	std::string Template = (std::filesystem::temp_directory_path() / (Prefix + "-XXXXXX")).string();
	return mkdtemp(Template.data()) ? std::filesystem::canonical(Template) : std::filesystem::path();
}
