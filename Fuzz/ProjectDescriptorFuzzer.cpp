#include "ProjectDescriptor.h"
#include "Misc/FileHelper.h"
#include "ReaderChecks.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	static const FString FileName(TEXT("Quillmoor.uproject"));
	const std::string Text(reinterpret_cast<const char*>(Data), Size);

	FProjectDescriptor Descriptor;
	FString FailReason;
	if (!Descriptor.Read(Text, FileName, FailReason))
	{
		CheckNamesFileAndLine(FailReason, FileName, Text);
		FuzzCheck(Descriptor.Modules.IsEmpty(), "a failed read keeps no module");
		return 0;
	}
	for (const FModuleDescriptor& Module : Descriptor.Modules)
	{
		FuzzCheck(!Module.Name.ToString().IsEmpty(), "every module has a name");
		FString Error;
		FuzzCheck(FFileHelper::CheckControlCharacters(Module.Name.ToString().ToUtf8(), Error), "no module name holds a control character");
		FuzzCheck(Module.LoadingPhase >= ELoadingPhase::EarliestPossible && Module.LoadingPhase < ELoadingPhase::Max, "every module loads in a phase");
	}
	return 0;
}
