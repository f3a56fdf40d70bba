/*
 * Holds one optional binding to an object's member or a plain function and runs it through a
 * common interface. The Create and Bind functions construct the matching instance type inside
 * Storage, and bHasInstance says whether anything is there; the other methods reach it through
 * GetDelegateInstance and virtual calls. Rebinding, assigning and destroying all go through
 * Unbind, so one instance is destroyed before another takes its place.
 */
#pragma once

#include "Delegates/DelegateInstancesImpl.h"

// The engine's native single-cast delegate. It holds at most one binding, stored inline, so making,
// copying and running a delegate never touches the heap.
template <typename FuncType>
class TBaseDelegate;

template <typename RetType, typename... ParamTypes>
class TBaseDelegate<RetType(ParamTypes...)>
{
public:
	using FInstance = IBaseDelegateInstance<RetType(ParamTypes...)>;

	TBaseDelegate() = default;
	// Declaring the copy operations suppresses the implicit moves, so moving a delegate copies it.
	TBaseDelegate(const TBaseDelegate& Other) { CopyFrom(Other); }
	TBaseDelegate& operator=(const TBaseDelegate& Other)
	{
		// Without this test, self-assignment would destroy the binding before copying it.
		if (this != &Other)
		{
			Unbind();
			CopyFrom(Other);
		}
		return *this;
	}
	~TBaseDelegate() { Unbind(); }

	template <typename UserClass>
	static TBaseDelegate CreateUObject(UserClass* InUserObject, RetType (UserClass::*InFunc)(ParamTypes...))
	{
		TBaseDelegate Result;
		Result.BindUObject(InUserObject, InFunc);
		return Result;
	}
	template <typename UserClass>
	static TBaseDelegate CreateRaw(UserClass* InUserObject, RetType (UserClass::*InFunc)(ParamTypes...))
	{
		TBaseDelegate Result;
		Result.BindRaw(InUserObject, InFunc);
		return Result;
	}
	static TBaseDelegate CreateStatic(RetType (*InFunc)(ParamTypes...))
	{
		TBaseDelegate Result;
		Result.BindStatic(InFunc);
		return Result;
	}

	template <typename UserClass>
	void BindUObject(UserClass* InUserObject, RetType (UserClass::*InFunc)(ParamTypes...))
	{
		Emplace<TBaseUObjectMethodDelegateInstance<UserClass, RetType(ParamTypes...)>>(InUserObject, InFunc);
	}
	template <typename UserClass>
	void BindRaw(UserClass* InUserObject, RetType (UserClass::*InFunc)(ParamTypes...))
	{
		Emplace<TBaseRawMethodDelegateInstance<UserClass, RetType(ParamTypes...)>>(InUserObject, InFunc);
	}
	void BindStatic(RetType (*InFunc)(ParamTypes...)) { Emplace<TBaseStaticDelegateInstance<RetType(ParamTypes...)>>(InFunc); }

	void Unbind()
	{
		if (FInstance* Instance = GetDelegateInstance())
		{
			// The instance was built with placement new, so its destructor is called by hand and
			// no memory is freed.
			Instance->~FInstance();
			bHasInstance = false;
		}
	}

	// Bound means there is a binding that may run now: for an object's member, the object is still live.
	bool IsBound() const
	{
		const FInstance* Instance = GetDelegateInstance();
		return Instance && Instance->IsSafeToExecute();
	}
	bool IsBoundToObject(const void* InUserObject) const
	{
		const FInstance* Instance = GetDelegateInstance();
		return Instance && Instance->HasSameObject(InUserObject);
	}
	bool IsCompactable() const
	{
		const FInstance* Instance = GetDelegateInstance();
		// An empty delegate counts as compactable, since there is nothing left in it to keep.
		return !Instance || Instance->IsCompactable();
	}
	FDelegateHandle GetHandle() const
	{
		const FInstance* Instance = GetDelegateInstance();
		// A copied delegate reports the same handle as its source, because the handle is copied
		// along with the instance.
		return Instance ? Instance->GetHandle() : FDelegateHandle();
	}
	UObject* GetUObject() const
	{
		const FInstance* Instance = GetDelegateInstance();
		return Instance ? Instance->GetUObject() : nullptr;
	}

	// Makes no check: the delegate must be bound, or this calls through a null pointer. Use it
	// when the return value is needed.
	RetType Execute(ParamTypes... Params) const { return GetDelegateInstance()->Execute(Params...); }
	bool ExecuteIfBound(ParamTypes... Params) const
	{
		const FInstance* Instance = GetDelegateInstance();
		// Reports whether the function ran; whatever it returned is dropped.
		return Instance && Instance->ExecuteIfSafe(Params...);
	}

	FInstance* GetDelegateInstance() { return bHasInstance ? reinterpret_cast<FInstance*>(Storage) : nullptr; }
	const FInstance* GetDelegateInstance() const { return bHasInstance ? reinterpret_cast<const FInstance*>(Storage) : nullptr; }

private:
	template <typename InstanceType, typename... ArgTypes>
	void Emplace(ArgTypes... Args)
	{
		// A binding type that grows beyond 48 bytes stops the build here rather than overrunning
		// Storage.
		static_assert(sizeof(InstanceType) <= sizeof(Storage), "delegate binding does not fit the inline storage");
		Unbind();
		new (Storage) InstanceType(Args...);
		bHasInstance = true;
	}
	void CopyFrom(const TBaseDelegate& Other)
	{
		// Expects this delegate to be empty, as construction and the Unbind in operator= ensure.
		// Only the instance knows its concrete type, so it makes the copy itself.
		if (const FInstance* Instance = Other.GetDelegateInstance())
		{
			Instance->CreateCopy(Storage);
			bHasInstance = true;
		}
	}

	// Left uninitialized; its bytes mean something only while bHasInstance is true.
	alignas(16) uint8 Storage[48];
	bool bHasInstance = false;
};

#define DECLARE_DELEGATE(DelegateName) typedef TBaseDelegate<void()> DelegateName;
#define DECLARE_DELEGATE_OneParam(DelegateName, Param1Type) typedef TBaseDelegate<void(Param1Type)> DelegateName;
#define DECLARE_DELEGATE_RetVal(RetValType, DelegateName) typedef TBaseDelegate<RetValType()> DelegateName;

// Bindings as a value: one bound object and function, or none.
typedef TBaseDelegate<void()> FSimpleDelegate;
