#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include <vector>

class UObject;
class UClass;
class UPackage;

UPackage* GetTransientPackage();

// The object under construction and what its class's constructors may change about its subobjects.
class FObjectInitializer
{
public:
	// An inert initialiser, as reflection records take one; it constructs nothing.
	FObjectInitializer() = default;
	~FObjectInitializer();

	// The initialiser of the object under construction; fatal outside a constructor.
	static FObjectInitializer& Get();

	UObject* GetObj() const { return Obj; }
	UObject* GetArchetype() const { return ObjectArchetype; }

	UObject* CreateDefaultSubobject(UObject* Outer, FName SubobjectFName, UClass* ReturnType, UClass* ClassToCreateByDefault,
		bool bIsRequired, bool bIsAbstract, bool bIsTransient) const;

	// A derived class names a subclass for a subobject that a base creates.
	template <class T>
	const FObjectInitializer& SetDefaultSubobjectClass(FName SubobjectName) const
	{
		return SetDefaultSubobjectClass(SubobjectName, T::StaticClass());
	}
	const FObjectInitializer& SetDefaultSubobjectClass(FName SubobjectName, UClass* Class) const;
	// A request not to create an optional subobject; required ones are created all the same.
	const FObjectInitializer& DoNotCreateDefaultSubobject(FName SubobjectName) const;

private:
	friend UObject* StaticConstructObject_Internal(UClass*, UObject*, FName, EObjectFlags, UObject*);

	FObjectInitializer(UObject* InObj, UObject* InObjectArchetype);
	FObjectInitializer(const FObjectInitializer&) = delete;
	FObjectInitializer& operator=(const FObjectInitializer&) = delete;
	void PostConstructInit();

	struct FOverride
	{
		FName Name;
		UClass* Class;
	};

	UObject* Obj = nullptr;
	UObject* ObjectArchetype = nullptr;
	bool bOnStack = false;
	mutable std::vector<FOverride> Overrides;
};

// What construction is under way on this thread.
struct FUObjectThreadContext
{
	static FUObjectThreadContext& Get();

	FObjectInitializer* TopInitializer() const { return InitializerStack.empty() ? nullptr : InitializerStack.back(); }

	std::vector<FObjectInitializer*> InitializerStack;
	int32 IsInConstructor = 0;
};

// Allocates zeroed memory for an object of the class and sets its flags, index, class, name and outer.
UObject* StaticAllocateObject(UClass* Class, UObject* InOuter, FName Name, EObjectFlags SetFlags);
// Allocates an object and runs its class's construction hook with a fresh initialiser.
UObject* StaticConstructObject_Internal(UClass* Class, UObject* InOuter, FName Name, EObjectFlags SetFlags, UObject* Template = nullptr);

template <class T>
T* NewObject(UObject* Outer, UClass* Class, FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags)
{
	return static_cast<T*>(StaticConstructObject_Internal(Class, Outer, Name, Flags));
}
template <class T>
T* NewObject(UObject* Outer = (UObject*)GetTransientPackage(), FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags)
{
	return NewObject<T>(Outer, T::StaticClass(), Name, Flags);
}

// Finds an object by outer and name; with no outer, a top-level object (a package).
UObject* StaticFindObjectFast(UClass* Class, UObject* InOuter, FName InName, bool ExactClass = false, bool AnyPackage = false,
	EObjectFlags ExclusiveFlags = RF_NoFlags);
FName MakeUniqueObjectName(UObject* Outer, UClass* Class);

// Gathers the references that an object's class reports beside its reflected properties.
class FReferenceCollector
{
public:
	virtual ~FReferenceCollector() = default;
	virtual void HandleObjectReference(UObject*& Object, const UObject* ReferencingObject) = 0;

	template <class T>
	void AddReferencedObject(T*& Object, const UObject* ReferencingObject = nullptr)
	{
		HandleObjectReference(*reinterpret_cast<UObject**>(&Object), ReferencingObject);
	}
};

// Frees every object that cannot be reached from the root set.
void CollectGarbage(EObjectFlags KeepFlags = RF_NoFlags);
extern bool GIsGarbageCollecting;
// Asked on every event an actor runs, so it is only a read.
inline bool IsGarbageCollecting()
{
	return GIsGarbageCollecting;
}
// Destroys every object at engine exit, class objects included; the object system cannot be used afterwards.
void StaticExit();
