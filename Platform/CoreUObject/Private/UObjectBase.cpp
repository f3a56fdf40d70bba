#include "UObject/UObjectBase.h"
#include "Misc/StartupTrace.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"
#include "UObjectHash.h"

#include <vector>

namespace
{
	struct FPendingRegistrant
	{
		UObjectBase* Object;
		const TCHAR* PackageName;
		const TCHAR* Name;
	};

	struct FPendingEnum
	{
		UEnum* (*Register)();
		const TCHAR* PackageName;
	};

	// What static initialisers and class creation queue for the engine's start-up passes.
	struct FRegistrationQueues
	{
		std::vector<FFieldCompiledInInfo*> ClassRecords;
		std::vector<UClass* (*)()> ClassConstructions;
		std::vector<FPendingEnum> Enums;
		std::vector<FPendingRegistrant> PendingRegistrants;
		bool bInitialized = false;
	};

	// Built on first use, so a static initialiser of any translation unit can queue before this
	// one's own statics have run.
	FRegistrationQueues& Queues()
	{
		static FRegistrationQueues Instance;
		return Instance;
	}

	void RegisterQueuedClassRecords()
	{
		// Emptied into a local first: Register may queue further records, and growing the vector
		// being walked would invalidate the loop.
		std::vector<FFieldCompiledInInfo*> Records;
		Records.swap(Queues().ClassRecords);
		for (FFieldCompiledInInfo* Record : Records)
		{
			UClass* Class = Record->Register();
			FStartupTrace::Record(TEXT("RegisterClass ") + Class->GetName());
		}
	}

	void ProcessPendingRegistrants()
	{
		// DeferredRegister may create a package, which can bring in a class that queues itself
		// here, so the queue is taken again until it stays empty.
		while (!Queues().PendingRegistrants.empty())
		{
			std::vector<FPendingRegistrant> Pending;
			Pending.swap(Queues().PendingRegistrants);
			for (const FPendingRegistrant& Registrant : Pending)
			{
				Registrant.Object->DeferredRegister(UClass::StaticClass(), Registrant.PackageName, Registrant.Name);
			}
		}
	}

	void LoadCompiledInEnums()
	{
		std::vector<FPendingEnum> Pending;
		Pending.swap(Queues().Enums);
		// Every package of the batch exists before its first enum registers, whatever order they
		// were queued in.
		for (const FPendingEnum& Enum : Pending)
		{
			CreatePackage(nullptr, Enum.PackageName);
		}
		for (const FPendingEnum& Enum : Pending)
		{
			Enum.Register();
		}
	}

	void LoadCompiledInClassesAndDefaults()
	{
		std::vector<UClass* (*)()> Pending;
		Pending.swap(Queues().ClassConstructions);
		std::vector<UClass*> NewClasses;
		for (UClass* (*Construct)() : Pending)
		{
			FStartupTrace::Record(TEXT("ConstructClass"));
			NewClasses.push_back(Construct());
		}
		// Default objects wait until the whole batch is constructed, because making one runs class
		// code that may look for other classes of the batch.
		for (UClass* Class : NewClasses)
		{
			Class->GetDefaultObject();
		}
	}
}

UObjectBase::UObjectBase(UClass* InClass, EObjectFlags InFlags)
	: ObjectFlags(InFlags), InternalIndex(INDEX_NONE), ClassPrivate(InClass), NamePrivate(NAME_None), OuterPrivate(nullptr)
{
	GUObjectArray.AllocateUObjectIndex(this, InternalIndex);
	if (InFlags & RF_MarkAsRootSet)
	{
		GUObjectArray.IndexToObject(InternalIndex)->SetFlags(EInternalObjectFlags::RootSet);
	}
	MirrorNativeFlag();
}

UObjectBase::~UObjectBase()
{
	// Must come while outer and name are unchanged: the hash finds the entry by them.
	UObjectHash::Remove(this);
	GUObjectArray.FreeUObjectIndex(InternalIndex);
}

void UObjectBase::MirrorNativeFlag()
{
	FUObjectItem* Item = GUObjectArray.IndexToObject(InternalIndex);
	if (ObjectFlags & RF_MarkAsNative)
	{
		Item->SetFlags(EInternalObjectFlags::Native);
	}
	else
	{
		Item->ClearFlags(EInternalObjectFlags::Native);
	}
}

void UObjectBase::InitBase(UClass* InClass, EObjectFlags InFlags, UObject* InOuter, FName InName)
{
	ObjectFlags = InFlags;
	ClassPrivate = InClass;
	NamePrivate = InName;
	OuterPrivate = InOuter;
	GUObjectArray.AllocateUObjectIndex(this, InternalIndex);
	if (InFlags & RF_MarkAsRootSet)
	{
		GUObjectArray.IndexToObject(InternalIndex)->SetFlags(EInternalObjectFlags::RootSet);
	}
	MirrorNativeFlag();
	UObjectHash::Add(this);
}

void UObjectBase::SetOuterAndName(UObject* InOuter, FName InName)
{
	// Removed under the old key before the fields change; afterwards the search would start from
	// the new key and could leave the old entry behind. An unnamed object has no entry to remove.
	UObjectHash::Remove(this);
	OuterPrivate = InOuter;
	NamePrivate = InName;
	UObjectHash::Add(this);
}

void UObjectBase::DeferredRegister(UClass* UClassStaticClass, const TCHAR* PackageName, const TCHAR* Name)
{
	UPackage* Package = CreatePackage(nullptr, PackageName);
	ClassPrivate = UClassStaticClass;
	SetOuterAndName(reinterpret_cast<UObject*>(Package), FName(Name));
	FStartupTrace::Record(FString(TEXT("CompleteRegistration ")) + Name);
}

void UClassCompiledInDefer(FFieldCompiledInInfo* ClassInfo, const TCHAR* Name, SIZE_T ClassSize, uint32 Crc)
{
	const FName CppName(Name);
	FStartupTrace::Record(FString(TEXT("UClassCompiledInDefer ")) + CppName.ToString());
	Queues().ClassRecords.push_back(ClassInfo);
}

void UObjectCompiledInDefer(UClass* (*InRegister)(), UClass* (*InStaticClass)(), const TCHAR* Name, const TCHAR* PackageName, bool bDynamic,
	const TCHAR* DynamicPathName, void (*InInitSearchableValues)(void*))
{
	// The registered name drops the one-letter prefix of the declared name.
	const FString RegisteredName = FString(Name).Mid(1);
	FStartupTrace::Record(FString(TEXT("UObjectCompiledInDefer ")) + Name);
	NotifyRegistrationEvent(PackageName, *RegisteredName, TEXT("Class"));
	NotifyRegistrationEvent(PackageName, *(FString(TEXT("Default__")) + RegisteredName), TEXT("ClassDefaultObject"));
	Queues().ClassConstructions.push_back(InRegister);
}

void UObjectCompiledInDeferEnum(UEnum* (*InRegister)(), const TCHAR* PackageName, const TCHAR* Name, bool bDynamic, const TCHAR* DynamicPathName)
{
	FStartupTrace::Record(FString(TEXT("UObjectCompiledInDeferEnum ")) + Name);
	NotifyRegistrationEvent(PackageName, Name, TEXT("Enum"));
	Queues().Enums.push_back(FPendingEnum{InRegister, PackageName});
}

void NotifyRegistrationEvent(const TCHAR* PackageName, const TCHAR* Name, const TCHAR* What)
{
	FStartupTrace::Record(FString(TEXT("Loader ")) + What + TEXT(" ") + PackageName + TEXT(".") + Name);
}

void GetPrivateStaticClassBody(const TCHAR* PackageName, const TCHAR* Name, UClass*& ReturnClass, void (*RegisterNativeFunc)(), uint32 InSize,
	EClassFlags InClassFlags, EClassCastFlags InClassCastFlags, const TCHAR* InConfigName, void (*InClassConstructor)(const FObjectInitializer&),
	UObject* (*InClassVTableHelperCtorCaller)(), void (*InClassAddReferencedObjects)(UObject*, FReferenceCollector&), UClass* (*InSuperClassFn)(),
	UClass* (*InWithinClassFn)(), bool bIsDynamic)
{
	void* Memory = FMemory::MallocZeroed(sizeof(UClass), alignof(UClass));
	check(Memory);
	// Stored before any other class is asked for, so a nested call of the same StaticClass returns it.
	ReturnClass = ::new (Memory) UClass(EC_StaticConstructor, FName(Name), InSize, InClassFlags, InClassCastFlags, InConfigName,
		RF_Public | RF_Standalone | RF_Transient | RF_MarkAsNative | RF_MarkAsRootSet, InClassConstructor, InClassVTableHelperCtorCaller,
		InClassAddReferencedObjects);

	UClass* SuperClass = InSuperClassFn();
	// A class that returns itself as its super is the root; linking it to itself would make walks
	// up the chain endless.
	ReturnClass->SetSuperStruct(SuperClass != ReturnClass ? SuperClass : nullptr);
	ReturnClass->ClassWithin = InWithinClassFn();
	// Answering with the class itself means no choice of its own, so the super's value is
	// inherited; a root class keeps itself.
	if (ReturnClass->ClassWithin == ReturnClass && ReturnClass->GetSuperClass())
	{
		ReturnClass->ClassWithin = ReturnClass->GetSuperClass()->ClassWithin;
	}
	Queues().PendingRegistrants.push_back(FPendingRegistrant{ReturnClass, PackageName, Name});
	// After start-up the package is set at once. Before that, the entry waits for
	// ProcessNewlyLoadedUObjects or UObjectForceRegistration.
	if (Queues().bInitialized)
	{
		ProcessPendingRegistrants();
	}
	RegisterNativeFunc();
}

void UObjectBaseInit()
{
	FStartupTrace::StopRecordingNames();
	FStartupTrace::Record(TEXT("UObjectBaseInit"));
	RegisterQueuedClassRecords();
}

void ProcessNewlyLoadedUObjects()
{
	FStartupTrace::Record(TEXT("ProcessNewlyLoadedUObjects"));
	// A pass can refill a queue that an earlier one emptied: constructing a class may ask for
	// another class for the first time, which adds a registrant and costs one more round. Enums
	// come before classes, whose construction may need them.
	do
	{
		RegisterQueuedClassRecords();
		ProcessPendingRegistrants();
		LoadCompiledInEnums();
		LoadCompiledInClassesAndDefaults();
	} while (!Queues().PendingRegistrants.empty() || !Queues().Enums.empty() || !Queues().ClassConstructions.empty() || !Queues().ClassRecords.empty());
	Queues().bInitialized = true;
}

bool UObjectInitialized()
{
	return Queues().bInitialized;
}

void UObjectForceRegistration(UObjectBase* Object)
{
	std::vector<FPendingRegistrant>& Pending = Queues().PendingRegistrants;
	for (SIZE_T I = 0; I < Pending.size(); ++I)
	{
		if (Pending[I].Object == Object)
		{
			// Copied and erased before the call: DeferredRegister can append to this same vector
			// and invalidate a reference into it, and a leftover entry would be registered a
			// second time.
			const FPendingRegistrant Registrant = Pending[I];
			Pending.erase(Pending.begin() + static_cast<std::ptrdiff_t>(I));
			Registrant.Object->DeferredRegister(UClass::StaticClass(), Registrant.PackageName, Registrant.Name);
			return;
		}
	}
}
