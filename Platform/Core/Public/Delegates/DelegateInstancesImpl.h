/*
 * Supplies the three kinds of binding a delegate can hold: a member of an engine object, a member
 * of a plain object, and a plain function. Each implements the same interface, so the delegate can
 * copy, compare and run it without knowing which it has. The kinds differ mainly in lifetime: the
 * engine object is looked up through a weak pointer on each use, the plain object is trusted to
 * the caller, and a function has no object. The handle is made with the binding and travels with
 * its copies.
 */
#pragma once

#include "Delegates/IDelegateInstance.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include <new>
#include <utility>

// Left undefined, so only a function type such as void(int32), matched by the specialization
// below, can be used.
template <typename FuncType>
class IBaseDelegateInstance;

template <typename RetType, typename... ParamTypes>
class IBaseDelegateInstance<RetType(ParamTypes...)> : public IDelegateInstance
{
public:
	// Places a copy of this binding in the given storage.
	virtual void CreateCopy(void* Storage) const = 0;
	// Compares the target, not the handle: two separate bindings to the same method and object are
	// the same function.
	virtual bool IsSameFunction(const IBaseDelegateInstance& Other) const = 0;
	virtual RetType Execute(ParamTypes... Params) const = 0;
	// Runs only when the bound object can still run it; reports whether it ran.
	virtual bool ExecuteIfSafe(ParamTypes... Params) const = 0;
};

// A member function of an engine object, held weakly by index and serial number: the binding does not
// keep its object alive and stops running once the object is pending destruction or gone.
template <typename UserClass, typename FuncType>
class TBaseUObjectMethodDelegateInstance;

template <typename UserClass, typename RetType, typename... ParamTypes>
class TBaseUObjectMethodDelegateInstance<UserClass, RetType(ParamTypes...)> final : public IBaseDelegateInstance<RetType(ParamTypes...)>
{
public:
	using FMethodPtr = RetType (UserClass::*)(ParamTypes...);

	TBaseUObjectMethodDelegateInstance(UserClass* InUserObject, FMethodPtr InMethodPtr)
		: UserObject(InUserObject), MethodPtr(InMethodPtr), Handle(FDelegateHandle::GenerateNewHandle)
	{
	}

	// The binding is made from a pointer, not by name, so there is no name to report.
	FName GetFunctionName() const override { return NAME_None; }
	UObject* GetUObject() const override { return (UObject*)UserObject.Get(); }
	// Wraps the pointer in a type without UserClass, so bindings of different classes can be
	// compared through the base interface.
	FDelegateMethodAddress GetRawMethodPtr() const override { return FDelegateMethodAddress::From(MethodPtr); }
	const void* GetRawUserObject() const override { return UserObject.Get(); }
	EDelegateInstanceType GetType() const override { return EDelegateInstanceType::UObjectMethod; }
	bool HasSameObject(const void* InUserObject) const override { return UserObject.Get() == InUserObject; }
	// In Unreal, Get(true) also returns an object that is pending kill. Such an object is no
	// longer run by ExecuteIfSafe, yet its binding is not compactable until the object is really
	// gone.
	bool IsCompactable() const override { return !UserObject.Get(true); }
	bool IsSafeToExecute() const override { return !!UserObject.Get(); }
	FDelegateHandle GetHandle() const override { return Handle; }

	// Builds the concrete type in raw storage. The caller provides enough aligned room and must
	// have destroyed any instance that was there.
	void CreateCopy(void* Storage) const override { new (Storage) TBaseUObjectMethodDelegateInstance(*this); }
	bool IsSameFunction(const IBaseDelegateInstance<RetType(ParamTypes...)>& Other) const override
	{
		const EDelegateInstanceType OtherType = Other.GetType();
		// Either kind of member binding may match, so a raw and a weak binding to the same object
		// and method are equal.
		return (OtherType == EDelegateInstanceType::UObjectMethod || OtherType == EDelegateInstanceType::RawMethod) &&
			Other.GetRawMethodPtr() == GetRawMethodPtr() && Other.GetRawUserObject() == UserObject.Get();
	}
	// Uses the weak pointer's result unchecked; call it only when IsSafeToExecute holds.
	RetType Execute(ParamTypes... Params) const override { return (UserObject.Get()->*MethodPtr)(Params...); }
	bool ExecuteIfSafe(ParamTypes... Params) const override
	{
		// Looks the object up once, so the check and the call use the same pointer.
		if (UserClass* Object = UserObject.Get())
		{
			(Object->*MethodPtr)(Params...);
			return true;
		}
		return false;
	}

private:
	// Weak, so a binding left behind does not prolong the object's life.
	TWeakObjectPtr<UserClass> UserObject;
	FMethodPtr MethodPtr;
	FDelegateHandle Handle;
};

// A member function of a plain object that the caller keeps alive for as long as the binding.
template <typename UserClass, typename FuncType>
class TBaseRawMethodDelegateInstance;

template <typename UserClass, typename RetType, typename... ParamTypes>
class TBaseRawMethodDelegateInstance<UserClass, RetType(ParamTypes...)> final : public IBaseDelegateInstance<RetType(ParamTypes...)>
{
public:
	using FMethodPtr = RetType (UserClass::*)(ParamTypes...);

	TBaseRawMethodDelegateInstance(UserClass* InUserObject, FMethodPtr InMethodPtr)
		: UserObject(InUserObject), MethodPtr(InMethodPtr), Handle(FDelegateHandle::GenerateNewHandle)
	{
	}

	FName GetFunctionName() const override { return NAME_None; }
	UObject* GetUObject() const override { return nullptr; }
	FDelegateMethodAddress GetRawMethodPtr() const override { return FDelegateMethodAddress::From(MethodPtr); }
	const void* GetRawUserObject() const override { return UserObject; }
	EDelegateInstanceType GetType() const override { return EDelegateInstanceType::RawMethod; }
	bool HasSameObject(const void* InUserObject) const override { return UserObject == InUserObject; }
	// A bare pointer cannot tell whether its object still exists, so this binding never offers
	// itself for removal, and IsSafeToExecute is true without a check.
	bool IsCompactable() const override { return false; }
	bool IsSafeToExecute() const override { return true; }
	FDelegateHandle GetHandle() const override { return Handle; }

	void CreateCopy(void* Storage) const override { new (Storage) TBaseRawMethodDelegateInstance(*this); }
	bool IsSameFunction(const IBaseDelegateInstance<RetType(ParamTypes...)>& Other) const override
	{
		const EDelegateInstanceType OtherType = Other.GetType();
		return (OtherType == EDelegateInstanceType::UObjectMethod || OtherType == EDelegateInstanceType::RawMethod) &&
			Other.GetRawMethodPtr() == GetRawMethodPtr() && Other.GetRawUserObject() == UserObject;
	}
	RetType Execute(ParamTypes... Params) const override { return (UserObject->*MethodPtr)(Params...); }
	// Runs without any test; the owner must unbind before the object is destroyed.
	bool ExecuteIfSafe(ParamTypes... Params) const override
	{
		(UserObject->*MethodPtr)(Params...);
		return true;
	}

private:
	UserClass* UserObject;
	FMethodPtr MethodPtr;
	FDelegateHandle Handle;
};

// A plain function pointer.
template <typename FuncType>
class TBaseStaticDelegateInstance;

template <typename RetType, typename... ParamTypes>
class TBaseStaticDelegateInstance<RetType(ParamTypes...)> final : public IBaseDelegateInstance<RetType(ParamTypes...)>
{
public:
	using FFuncPtr = RetType (*)(ParamTypes...);

	explicit TBaseStaticDelegateInstance(FFuncPtr InFunc) : Func(InFunc), Handle(FDelegateHandle::GenerateNewHandle) {}

	FName GetFunctionName() const override { return NAME_None; }
	UObject* GetUObject() const override { return nullptr; }
	FDelegateMethodAddress GetRawMethodPtr() const override { return FDelegateMethodAddress::From(Func); }
	const void* GetRawUserObject() const override { return nullptr; }
	EDelegateInstanceType GetType() const override { return EDelegateInstanceType::Static; }
	// With no object, it matches none, not even null.
	bool HasSameObject(const void*) const override { return false; }
	bool IsCompactable() const override { return false; }
	bool IsSafeToExecute() const override { return true; }
	FDelegateHandle GetHandle() const override { return Handle; }

	void CreateCopy(void* Storage) const override { new (Storage) TBaseStaticDelegateInstance(*this); }
	bool IsSameFunction(const IBaseDelegateInstance<RetType(ParamTypes...)>& Other) const override
	{
		// The type is checked first, so a member function's address is never compared with a plain
		// function's.
		return Other.GetType() == EDelegateInstanceType::Static && Other.GetRawMethodPtr() == GetRawMethodPtr();
	}
	RetType Execute(ParamTypes... Params) const override { return Func(Params...); }
	bool ExecuteIfSafe(ParamTypes... Params) const override
	{
		// Any return value is dropped; Execute is the way to get it.
		Func(Params...);
		return true;
	}

private:
	FFuncPtr Func;
	FDelegateHandle Handle;
};
