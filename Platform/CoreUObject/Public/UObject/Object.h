#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/UObjectBase.h"
#include "UObject/UObjectGlobals.h"

class UFunction;
class UWorld;
struct FFrame;


class UObject : public UObjectBase
{
	DECLARE_CLASS(UObject, UObject, CLASS_Abstract | CLASS_Native | CLASS_Intrinsic, CASTCLASS_None, TEXT("/Script/CoreUObject"), NO_API)
	typedef UObject WithinClass;
	DEFINE_DEFAULT_CONSTRUCTOR_CALL(UObject)

public:
	UObject() = default;
	UObject(EStaticConstructor, UClass* InClass, EObjectFlags InFlags) : UObjectBase(InClass, InFlags) {}
	~UObject() override = default;

	static const TCHAR* StaticConfigName() { return TEXT("Engine"); }
	static void StaticRegisterNativesUObject() {}
	// The objects this one keeps alive besides its reflected object properties: here its class and outer.
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	virtual void PostInitProperties() {}
	// The first step of being collected: unreachable objects are told before any is destroyed.
	virtual void BeginDestroy();
	virtual void FinishDestroy();
	// Runs the function on this object with its parameter block: natively through its thunk, or its
	// script in the VM. A function with neither does nothing.
	virtual void ProcessEvent(UFunction* Function, void* Parms);
	virtual UWorld* GetWorld() const;

	FString GetName() const { return GetFName().ToString(); }
	// The names of the outers, outermost first, joined by "." (":" after the object inside a package's top object).
	FString GetPathName() const;
	// The class name, a space, then the path name.
	FString GetFullName() const;
	bool IsA(const UClass* SomeBase) const;
	template <typename T>
	bool IsA() const
	{
		return IsA(T::StaticClass());
	}
	bool IsTemplate() const { return HasAnyFlags(RF_ClassDefaultObject | RF_ArchetypeObject); }
	UObject* GetArchetype() const;

	UFunction* FindFunction(FName InName) const;
	// Fatal when the class and its bases have no function of that name.
	UFunction* FindFunctionChecked(FName InName) const;
	// The same, for a call site that remembers its last answer.
	UFunction* FindFunctionChecked(FName InName, struct FCachedFunctionLookup& Lookup) const;
	void CallFunction(FFrame& Stack, RESULT_DECL, UFunction* Function);
	DECLARE_FUNCTION(ProcessInternal);

	UObject* CreateDefaultSubobject(FName SubobjectFName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired,
		bool bAbstract, bool bIsTransient);
	template <class TReturnType>
	TReturnType* CreateDefaultSubobject(FName SubobjectName, bool bTransient = false)
	{
		UClass* ReturnType = TReturnType::StaticClass();
		return static_cast<TReturnType*>(CreateDefaultSubobject(SubobjectName, ReturnType, ReturnType, true, false, bTransient));
	}

	void MarkPendingKill();
	void ClearPendingKill();
	bool IsPendingKill() const;
	bool IsUnreachable() const;
	void AddToRoot();
	void RemoveFromRoot();
	bool IsRooted() const;
	// The engine's test that an object pointer names a live object it knows.
	bool IsValidLowLevel() const;

	void ConditionalBeginDestroy();
	void ConditionalFinishDestroy();

private:
	[[gnu::cold]] UFunction* FindFunctionCheckedAndRemember(FName InName, struct FCachedFunctionLookup& Lookup) const;
	[[noreturn, gnu::cold, gnu::noinline]] void FailedToFindFunction(FName InName) const;
};

bool IsValid(const UObject* Test);

template <class T>
T* Cast(UObject* Src)
{
	return (Src && Src->IsA<T>()) ? static_cast<T*>(Src) : nullptr;
}
template <class T>
const T* Cast(const UObject* Src)
{
	return (Src && Src->IsA<T>()) ? static_cast<const T*>(Src) : nullptr;
}
template <class T>
T* CastChecked(UObject* Src)
{
	T* Result = Cast<T>(Src);
	check(Result);
	return Result;
}
