#pragma once

#include "CoreTypes.h"
#include "UObject/NameTypes.h"

#include <cstring>

class UObject;

// Names one binding for its lifetime, so that it can be removed or compared later.
class FDelegateHandle
{
public:
	enum EGenerateNewHandleType
	{
		GenerateNewHandle
	};

	FDelegateHandle() = default;
	explicit FDelegateHandle(EGenerateNewHandleType) : ID(GenerateNewID()) {}

	bool IsValid() const { return ID != 0; }
	void Reset() { ID = 0; }
	uint64 GetID() const { return ID; }
	bool operator==(const FDelegateHandle& Other) const { return ID == Other.ID; }
	bool operator!=(const FDelegateHandle& Other) const { return ID != Other.ID; }

private:
	// Every binding takes one, so it is made inline.
	static uint64 GenerateNewID()
	{
		static uint64 NextID = 1;
		return NextID++;
	}
	uint64 ID = 0;
};

enum class EDelegateInstanceType : uint8
{
	UObjectMethod,
	RawMethod,
	Static,
	Functor
};

// A member function's address, kept as bytes: member pointers have no common type to compare through.
struct FDelegateMethodAddress
{
	uint8 Bytes[16] = {};

	template <typename MethodPtrType>
	static FDelegateMethodAddress From(MethodPtrType Method)
	{
		static_assert(sizeof(MethodPtrType) <= sizeof(Bytes), "method pointer does not fit");
		FDelegateMethodAddress Address;
		std::memcpy(Address.Bytes, &Method, sizeof(MethodPtrType));
		return Address;
	}
	bool operator==(const FDelegateMethodAddress& Other) const { return std::memcmp(Bytes, Other.Bytes, sizeof(Bytes)) == 0; }
};

class IDelegateInstance
{
public:
	virtual ~IDelegateInstance() = default;

	virtual FName GetFunctionName() const = 0;
	virtual UObject* GetUObject() const = 0;
	virtual FDelegateMethodAddress GetRawMethodPtr() const = 0;
	virtual const void* GetRawUserObject() const = 0;
	virtual EDelegateInstanceType GetType() const = 0;
	virtual bool HasSameObject(const void* UserObject) const = 0;
	// True once the bound object can never run this again: it is gone or found unreachable.
	virtual bool IsCompactable() const = 0;
	virtual bool IsSafeToExecute() const = 0;
	virtual FDelegateHandle GetHandle() const = 0;
};
