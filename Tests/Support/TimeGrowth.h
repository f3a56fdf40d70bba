#pragma once

#include <algorithm>
#include <chrono>

// How many times as long the large run takes as the small one. Each is timed as the fastest of a few
// runs, so that a machine busy with other work slows neither much more than the other. A reader that
// grows linearly takes about as many times as long as its input is larger, one that grows by the
// square of its input that factor squared: a bound between the two tells them apart without flaking.
template <typename SmallRunType, typename LargeRunType>
double TimeGrowth(SmallRunType&& SmallRun, LargeRunType&& LargeRun)
{
	const auto Fastest = [](auto&& Run)
	{
		std::chrono::steady_clock::duration Best = std::chrono::steady_clock::duration::max();
		for (int Attempt = 0; Attempt < 3; ++Attempt)
		{
			const std::chrono::steady_clock::time_point Start = std::chrono::steady_clock::now();
			Run();
			Best = std::min(Best, std::chrono::steady_clock::now() - Start);
		}
		return std::chrono::duration<double>(Best).count();
	};
	return Fastest(LargeRun) / Fastest(SmallRun);
}
