#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class UObject;
class UClass;
class UPackage;
class UEnum;
class UObjectBase;

// The engine's core of every object: flags, place in the object array, class, name and outer.
// Objects that the engine allocates have these fields set before any constructor runs, so the
// ordinary constructor leaves them untouched.
class UObjectBase
{
public:
	UObjectBase() : NamePrivate(NoInit) {}
	// For class objects, which exist before the object system can allocate them.
	UObjectBase(UClass* InClass, EObjectFlags InFlags);
	virtual ~UObjectBase();

	UClass* GetClass() const { return ClassPrivate; }
	UObject* GetOuter() const { return OuterPrivate; }
	FName GetFName() const { return NamePrivate; }
	uint32 GetUniqueID() const { return static_cast<uint32>(InternalIndex); }
	EObjectFlags GetFlags() const { return ObjectFlags; }
	void SetFlags(EObjectFlags NewFlags)
	{
		ObjectFlags |= NewFlags;
		if (NewFlags & RF_MarkAsNative)
		{
			MirrorNativeFlag();
		}
	}
	void ClearFlags(EObjectFlags NewFlags)
	{
		ObjectFlags &= ~NewFlags;
		if (NewFlags & RF_MarkAsNative)
		{
			MirrorNativeFlag();
		}
	}
	bool HasAnyFlags(EObjectFlags FlagsToCheck) const { return (ObjectFlags & FlagsToCheck) != 0; }
	bool HasAllFlags(EObjectFlags FlagsToCheck) const { return (ObjectFlags & FlagsToCheck) == FlagsToCheck; }

	// Completes a class object's registration: its package, outer and class exist from now on.
	void DeferredRegister(UClass* UClassStaticClass, const TCHAR* PackageName, const TCHAR* Name);

protected:
	// Called by the engine's allocator on fresh memory, before the constructor.
	void InitBase(UClass* InClass, EObjectFlags InFlags, UObject* InOuter, FName InName);
	void SetOuterAndName(UObject* InOuter, FName InName);

	friend UObject* StaticAllocateObject(UClass*, UObject*, FName, EObjectFlags);
	friend void GetPrivateStaticClassBody(const TCHAR*, const TCHAR*, UClass*&, void (*)(), uint32, EClassFlags,
		EClassCastFlags, const TCHAR*, void (*)(const FObjectInitializer&), UObject* (*)(), void (*)(UObject*, FReferenceCollector&),
		UClass* (*)(), UClass* (*)(), bool);

private:
	// The collector finds its roots by the object array's slots alone, so a slot keeps a copy of
	// whether its object is native.
	void MirrorNativeFlag();

	EObjectFlags ObjectFlags;
	int32 InternalIndex;
	UClass* ClassPrivate;
	FName NamePrivate;
	UObject* OuterPrivate;
};

// Deferred registration: what static initialisers queue before the engine starts.
class FFieldCompiledInInfo
{
public:
	FFieldCompiledInInfo(SIZE_T InClassSize, uint32 InCrc) : Size(InClassSize), Crc(InCrc), OldClass(nullptr), bHasChanged(false) {}
	virtual ~FFieldCompiledInInfo() = default;

	virtual UClass* Register() const = 0;
	virtual const TCHAR* ClassPackage() const = 0;

	SIZE_T Size;
	uint32 Crc;
	UClass* OldClass;
	bool bHasChanged;
};

void UClassCompiledInDefer(FFieldCompiledInInfo* Class, const TCHAR* Name, SIZE_T ClassSize, uint32 Crc);

template <typename TClass>
struct TClassCompiledInDefer : public FFieldCompiledInInfo
{
	TClassCompiledInDefer(const TCHAR* InName, SIZE_T InClassSize, uint32 InCrc) : FFieldCompiledInInfo(InClassSize, InCrc)
	{
		UClassCompiledInDefer(this, InName, InClassSize, InCrc);
	}
	UClass* Register() const override { return TClass::StaticClass(); }
	const TCHAR* ClassPackage() const override { return TClass::StaticPackage(); }
};

void UObjectCompiledInDefer(UClass* (*InRegister)(), UClass* (*InStaticClass)(), const TCHAR* Name, const TCHAR* PackageName,
	bool bDynamic, const TCHAR* DynamicPathName, void (*InInitSearchableValues)(void*));

// Queues a class's building function; holds no state of its own.
struct FCompiledInDefer
{
	FCompiledInDefer(UClass* (*InRegister)(), UClass* (*InStaticClass)(), const TCHAR* PackageName, const TCHAR* Name, bool bDynamic,
		const TCHAR* DynamicPackageName = nullptr, const TCHAR* DynamicPathName = nullptr, void (*InInitSearchableValues)(void*) = nullptr)
	{
		UObjectCompiledInDefer(InRegister, InStaticClass, Name, PackageName, bDynamic, DynamicPathName, InInitSearchableValues);
	}
};

void UObjectCompiledInDeferEnum(UEnum* (*InRegister)(), const TCHAR* PackageName, const TCHAR* Name, bool bDynamic, const TCHAR* DynamicPathName);

struct FCompiledInDeferEnum
{
	FCompiledInDeferEnum(UEnum* (*InRegister)(), const TCHAR* PackageName, const TCHAR* Name, bool bDynamic,
		const TCHAR* DynamicPackageName = nullptr, const TCHAR* DynamicPathName = nullptr)
	{
		UObjectCompiledInDeferEnum(InRegister, PackageName, Name, bDynamic, DynamicPathName);
	}
};

// Creates a native class object and links it into the class tree (see the class-object creation steps).
void GetPrivateStaticClassBody(const TCHAR* PackageName, const TCHAR* Name, UClass*& ReturnClass, void (*RegisterNativeFunc)(),
	uint32 InSize, EClassFlags InClassFlags, EClassCastFlags InClassCastFlags, const TCHAR* InConfigName,
	void (*InClassConstructor)(const FObjectInitializer&), UObject* (*InClassVTableHelperCtorCaller)(),
	void (*InClassAddReferencedObjects)(UObject*, FReferenceCollector&), UClass* (*InSuperClassFn)(), UClass* (*InWithinClassFn)(),
	bool bIsDynamic);

// Start of the object system: registers every queued class record, in queue order.
void UObjectBaseInit();
// Completes pending class registrations, registers enumerations, builds classes and their default
// objects, and repeats until nothing is pending.
void ProcessNewlyLoadedUObjects();
bool UObjectInitialized();
// Completes an object's pending registration now, if it has one.
void UObjectForceRegistration(UObjectBase* Object);
// Tells the package loader what a package will hold once its types are built.
void NotifyRegistrationEvent(const TCHAR* PackageName, const TCHAR* Name, const TCHAR* What);
