#include "SessionTranscript.h"
#include "SampleContent.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <cstdio>

FSessionTranscript& FSessionTranscript::Get()
{
	static FSessionTranscript Transcript;
	return Transcript;
}

void FSessionTranscript::SetClock(int64 InFrame, double InSeconds)
{
	Frame = InFrame;
	Seconds = InSeconds;
}

void FSessionTranscript::SetLabel(FName ObjectName, const FString& Label)
{
	Labels[ObjectName] = Label;
}

void FSessionTranscript::Write(const FString& Event, const FString& Fields)
{
	const FString Line = FString::Printf(TEXT("f=%lld t=%.3f %s"), Frame, Seconds, *Event) + (Fields.IsEmpty() ? FString() : TEXT(" ") + Fields);
	std::fprintf(stdout, "%s\n", Line.ToUtf8().c_str());
	std::fflush(stdout);
}

FString FSessionTranscript::DescribeSpell(const UObject* Spell) const
{
	const UIntProperty* Casts = FindField<UIntProperty>(Spell->GetClass(), FName(TEXT("MaxNumOfCasts")));
	const auto Label = Labels.find(Spell->GetFName());
	const FString Name = Label == Labels.end() ? Spell->GetName() : Label->second;
	return FString::Printf(TEXT("Spell=%s CastsLeft=%d"), *Name, Casts->GetPropertyValue_InContainer(Spell));
}

void FSessionTranscript::WriteFunction(const UObject* Object, const UFunction* Function, const void* Locals)
{
	FString Fields;
	for (UProperty* Property = Function->PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		// The property list also holds a function's local variables, so the flag keeps just the
		// parameters.
		if (Property->HasAnyPropertyFlags(CPF_Parm))
		{
			Fields += (Fields.IsEmpty() ? FString() : FString(TEXT(" "))) + Property->GetName() + TEXT("=") +
				Property->ExportText(Property->ContainerPtrToValuePtr<uint8>(const_cast<void*>(Locals)));
		}
	}
	if (Object->IsA(FSampleContent::FindGameClass(TEXT("Spell"))))
	{
		Fields = DescribeSpell(Object) + (Fields.IsEmpty() ? FString() : TEXT(" ") + Fields);
	}
	Write(Function->GetName(), Fields);
}
