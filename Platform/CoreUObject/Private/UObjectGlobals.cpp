/*
 * Creates objects, finds them by outer and name, and makes unique names and packages.
 * StaticConstructObject_Internal leads: it allocates and registers the object, puts an initializer
 * on the stack of the shared FUObjectThreadContext, runs the class constructor, and lets the
 * initializer's destructor copy defaults and call PostInitProperties. Default subobjects made
 * inside a constructor take the same path, so initializers nest and must end in reverse order.
 */
#include "UObject/UObjectGlobals.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "UObjectHash.h"

#include <charconv>
#include <iterator>
#include <string>
#include <unordered_map>

DEFINE_LOG_CATEGORY_STATIC(LogUObjectGlobals, Log, All)

FUObjectThreadContext& FUObjectThreadContext::Get()
{
	static FUObjectThreadContext Context;
	return Context;
}

FObjectInitializer::FObjectInitializer(UObject* InObj, UObject* InObjectArchetype) : Obj(InObj), ObjectArchetype(InObjectArchetype), bOnStack(true)
{
	FUObjectThreadContext::Get().InitializerStack.push_back(this);
}

FObjectInitializer::~FObjectInitializer()
{
	if (bOnStack)
	{
		// The initializer stays on the stack while PostInitProperties runs. As pop_back takes off
		// the last one, this must be the innermost.
		PostConstructInit();
		FUObjectThreadContext::Get().InitializerStack.pop_back();
	}
}

FObjectInitializer& FObjectInitializer::Get()
{
	FUObjectThreadContext& Context = FUObjectThreadContext::Get();
	// The constructor count has already dropped when PostConstructInit runs, so a call from the
	// outermost object's PostInitProperties is fatal although its initializer is still on the
	// stack.
	if (!Context.IsInConstructor || !Context.TopInitializer())
	{
		UE_LOG(LogUObjectGlobals, Fatal, TEXT("FObjectInitializer::Get() can only be used inside of UObject-derived class constructor."));
	}
	return *Context.TopInitializer();
}

void FObjectInitializer::PostConstructInit()
{
	// A class made at run time takes its defaults from its default object; instanced references
	// (components, events) are each object's own and are not shared with the archetype.
	if (ObjectArchetype)
	{
		// Runs after the constructor, so the copy replaces what the constructor set, inherited
		// properties included.
		for (UProperty* Property = Obj->GetClass()->PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			if (!Property->HasAnyPropertyFlags(CPF_InstancedReference))
			{
				Property->CopyCompleteValue(Property->ContainerPtrToValuePtr<uint8>(Obj), Property->ContainerPtrToValuePtr<uint8>(ObjectArchetype));
			}
		}
	}
	Obj->PostInitProperties();
}

// Takes effect only for subobjects created afterwards, so call it before the base constructor
// creates them. A null Class acts like DoNotCreateDefaultSubobject.
const FObjectInitializer& FObjectInitializer::SetDefaultSubobjectClass(FName SubobjectName, UClass* Class) const
{
	Overrides.push_back(FOverride{SubobjectName, Class});
	return *this;
}

const FObjectInitializer& FObjectInitializer::DoNotCreateDefaultSubobject(FName SubobjectName) const
{
	Overrides.push_back(FOverride{SubobjectName, nullptr});
	return *this;
}

UObject* FObjectInitializer::CreateDefaultSubobject(UObject* Outer, FName SubobjectFName, UClass* ReturnType, UClass* ClassToCreateByDefault,
	bool bIsRequired, bool bIsAbstract, bool bIsTransient) const
{
	if (!FUObjectThreadContext::Get().IsInConstructor)
	{
		UE_LOG(LogUObjectGlobals, Fatal,
			TEXT("Subobjects cannot be created outside of UObject constructors. UObject constructing subobjects cannot be created using new or placement new operator."));
	}
	UClass* ClassToCreate = ClassToCreateByDefault;
	bool bSuppressed = false;
	for (const FOverride& Override : Overrides)
	{
		if (Override.Name == SubobjectFName)
		{
			bSuppressed = Override.Class == nullptr;
			ClassToCreate = Override.Class ? Override.Class : ClassToCreateByDefault;
		}
	}
	// A required subobject ignores the suppression and is built with its default class.
	if (bSuppressed && !bIsRequired)
	{
		return nullptr;
	}
	if (!ClassToCreate->IsChildOf(ReturnType))
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("Class %s is not a %s: default subobject %s keeps its class"), *ClassToCreate->GetName(),
			*ReturnType->GetName(), SubobjectFName.GetPlainText());
		ClassToCreate = ClassToCreateByDefault;
	}
	// A subobject declared abstract exists only when the class chosen for it is concrete.
	if (ClassToCreate->HasAnyClassFlags(CLASS_Abstract) && bIsAbstract)
	{
		return nullptr;
	}
	EObjectFlags Flags = RF_DefaultSubObject | (Outer->GetFlags() & RF_Transient);
	if (Outer->IsTemplate())
	{
		Flags |= RF_ArchetypeObject;
	}
	if (bIsTransient)
	{
		Flags |= RF_Transient;
	}
	return StaticConstructObject_Internal(ClassToCreate, Outer, SubobjectFName, Flags);
}

// Returns an object that is already registered but whose constructor has yet to run. The class
// must have its final size by now, since that sets the length of the block.
UObject* StaticAllocateObject(UClass* Class, UObject* InOuter, FName Name, EObjectFlags SetFlags)
{
	check(Class);
	void* Memory = FMemory::MallocZeroed(static_cast<SIZE_T>(Class->GetPropertiesSize()), 16);
	if (!Memory)
	{
		UE_LOG(LogUObjectGlobals, Fatal, TEXT("Out of memory allocating an object of class %s"), *Class->GetName());
	}
	if (Name.IsNone())
	{
		Name = MakeUniqueObjectName(InOuter, Class);
	}
	UObject* Object = static_cast<UObject*>(Memory);
	Object->InitBase(Class, SetFlags, InOuter, Name);
	return Object;
}

UObject* StaticConstructObject_Internal(UClass* Class, UObject* InOuter, FName Name, EObjectFlags SetFlags, UObject* Template)
{
	UObject* Archetype = Template;
	// A native class sets its defaults in its constructor and needs no archetype. A default object
	// is left out too, because GetDefaultObject would ask for the very object being made.
	if (!Archetype && !Class->IsNative() && !(SetFlags & RF_ClassDefaultObject))
	{
		Archetype = Class->GetDefaultObject();
	}
	UObject* Result = StaticAllocateObject(Class, InOuter, Name, SetFlags);
	{
		FObjectInitializer Initializer(Result, Archetype);
		FUObjectThreadContext& Context = FUObjectThreadContext::Get();
		// A count, because constructors nest: 1 in the outer object's constructor, 2 in that of a
		// subobject it creates, and 1 again after it.
		++Context.IsInConstructor;
		Class->ClassConstructor(Initializer);
		--Context.IsInConstructor;
	}
	return Result;
}

// Gives the first match in the order of adding, or null. A null Class accepts any class;
// ExactClass rules out subclasses.
UObject* StaticFindObjectFast(UClass* Class, UObject* InOuter, FName InName, bool ExactClass, bool AnyPackage, EObjectFlags ExclusiveFlags)
{
	UObject* Found = nullptr;
	UObjectHash::ForEachWithOuterAndName(InOuter, InName, [&](UObjectBase* Candidate) {
		UObject* Object = static_cast<UObject*>(Candidate);
		const bool bClassMatches = !Class || (ExactClass ? Object->GetClass() == Class : Object->IsA(Class));
		if (bClassMatches && !Object->HasAnyFlags(ExclusiveFlags) && !Object->IsUnreachable())
		{
			Found = Object;
			return true;
		}
		return false;
	});
	return Found;
}

FName MakeUniqueObjectName(UObject* Outer, UClass* Class)
{
	static std::unordered_map<UClass*, int32> NextNumberByClass;
	// "<class name>_<number>", written over the last name made, so that naming allocates nothing once
	// a name as long has been made.
	static std::u16string Text;
	// Numbers run per class across all outers, from 0: the first Foo is Foo_0, the next Foo_1 even
	// under another outer. If Foo_1 is already taken in Outer, the loop goes on to Foo_2.
	int32& NextNumber = NextNumberByClass[Class];
	for (;;)
	{
		char Digits[12];
		char* const DigitsEnd = std::to_chars(std::begin(Digits), std::end(Digits), NextNumber++).ptr;
		Text.assign(Class->GetFName().GetPlainText());
		Text += u'_';
		// One by one: appending the range would convert it through a string of its own.
		for (const char* Digit = Digits; Digit != DigitsEnd; ++Digit)
		{
			Text += static_cast<TCHAR>(*Digit);
		}
		const FName Candidate(Text.c_str());
		if (!StaticFindObjectFast(nullptr, Outer, Candidate))
		{
			return Candidate;
		}
	}
}

UPackage* CreatePackage(UObject* InOuter, const TCHAR* PackageName)
{
	const FName Name(PackageName);
	// A package of that name is reused, so registrations that name one package share one object.
	if (UPackage* Existing = static_cast<UPackage*>(StaticFindObjectFast(UPackage::StaticClass(), InOuter, Name)))
	{
		return Existing;
	}
	UPackage* Package = NewObject<UPackage>(InOuter, Name, RF_Public);
	// Script packages hold the native types for the whole run.
	if (FString(PackageName).StartsWith(FString(TEXT("/Script/"))))
	{
		Package->AddToRoot();
	}
	return Package;
}

UPackage* GetTransientPackage()
{
	static UPackage* TransientPackage = nullptr;
	if (!TransientPackage)
	{
		TransientPackage = CreatePackage(nullptr, TEXT("/Engine/Transient"));
		// Rooted here because the static pointer must stay valid across collections, and
		// CreatePackage roots only /Script/ names.
		TransientPackage->AddToRoot();
	}
	return TransientPackage;
}
