/*
 * The collector, in three phases:
 *   1. Mark. Every object starts unmarked. The roots are marked: the root set, every native reflection
 *      object, and objects that carry one of the keep flags. From each marked object the collector follows
 *      its class's reflected object properties and its class's reference walk. A reference to an object
 *      pending destruction is cleared instead of followed.
 *   2. Flag. Every unmarked object is flagged unreachable; from here on weak references to it resolve to none.
 *   3. Destroy. Each unreachable object is begun-destroyed ("being collected"), then finish-destroyed, then
 *      its destructor runs and its memory is freed. No unreachable object is freed before all have begun.
 * Invariant: after a collection, every live object is reachable from a root, and every object that was not
 * has been freed.
 */
#include "UObject/UObjectGlobals.h"
#include "UObject/Class.h"
#include "UObject/UObjectArray.h"
#include "UObject/UnrealType.h"

#include <vector>

bool GIsGarbageCollecting = false;

namespace
{
	// How far ahead of the object being followed the walks fetch the next ones: at 10^5 objects they are
	// outside the caches, and one wait for memory lasts as long as following several objects.
	const SIZE_T FetchAhead = 8;

	class FMarkingCollector final : public FReferenceCollector
	{
	public:
		FMarkingCollector(std::vector<bool>& InMarks, std::vector<UObject*>& InPending) : Marks(InMarks), Pending(InPending) {}

		void HandleObjectReference(UObject*& Object, const UObject* ReferencingObject) override { HandleReference(Object); }

		// The collector's own walk of reflected properties calls this without going through the table of
		// virtual functions.
		void HandleReference(UObject*& Object)
		{
			if (!Object)
			{
				return;
			}
			const int32 Index = static_cast<int32>(Object->GetUniqueID());
			const FUObjectItem* Item = GUObjectArray.IndexToObject(Index);
			if (Item->IsPendingKill() && !Item->HasAnyFlags(EInternalObjectFlags::RootSet))
			{
				Object = nullptr;
				return;
			}
			Mark(Index, Object);
		}

		void Mark(int32 Index, UObject* Object)
		{
			if (!Marks[static_cast<SIZE_T>(Index)])
			{
				Marks[static_cast<SIZE_T>(Index)] = true;
				Pending.push_back(Object);
			}
		}

		void Drain()
		{
			while (!Pending.empty())
			{
				UObject* Object = Pending.back();
				Pending.pop_back();
				if (Pending.size() >= FetchAhead)
				{
					// The first two cache lines: the core fields and an actor's, which the reference walks read.
					const char* Ahead = reinterpret_cast<const char*>(Pending[Pending.size() - FetchAhead]);
					__builtin_prefetch(Ahead);
					__builtin_prefetch(Ahead + 64);
				}
				UClass* Class = Object->GetClass();
				if (!Class)
				{
					continue;
				}
				for (UProperty* Property = Class->RefLink; Property; Property = Property->NextRef)
				{
					HandleReference(*Property->ContainerPtrToValuePtr<UObject*>(Object));
				}
				if (Class->ClassAddReferencedObjects)
				{
					Class->ClassAddReferencedObjects(Object, *this);
				}
				else
				{
					UObject::AddReferencedObjects(Object, *this);
				}
			}
		}

	private:
		std::vector<bool>& Marks;
		std::vector<UObject*>& Pending;
	};

	// The collector's working lists, kept from one collection to the next so that a collection allocates
	// only when there are more objects than ever before.
	struct FCollectorStorage
	{
		std::vector<bool> Marks;
		std::vector<UObject*> Pending;
		std::vector<UObject*> Unreachable;
	};

	FCollectorStorage& CollectorStorage()
	{
		static FCollectorStorage Storage;
		return Storage;
	}
}

void CollectGarbage(EObjectFlags KeepFlags)
{
	GIsGarbageCollecting = true;
	const int32 NumSlots = GUObjectArray.GetObjectArrayNum();
	FCollectorStorage& Storage = CollectorStorage();
	std::vector<bool>& Marks = Storage.Marks;
	Marks.assign(static_cast<SIZE_T>(NumSlots), false);
	FMarkingCollector Collector(Marks, Storage.Pending);
	// The slots tell the roots; an object itself is read only for keep flags.
	for (int32 Index = 0; Index < NumSlots; ++Index)
	{
		const FUObjectItem* Item = GUObjectArray.IndexToObject(Index);
		UObject* Object = static_cast<UObject*>(Item->Object);
		if (!Object)
		{
			continue;
		}
		const bool bRoot = Item->HasAnyFlags(EInternalObjectFlags::RootSet | EInternalObjectFlags::Native) ||
			(KeepFlags != RF_NoFlags && Object->HasAnyFlags(KeepFlags) && !Item->IsPendingKill());
		if (bRoot)
		{
			Collector.Mark(Index, Object);
		}
	}
	Collector.Drain();

	std::vector<UObject*>& Unreachable = Storage.Unreachable;
	Unreachable.clear();
	for (int32 Index = 0; Index < NumSlots; ++Index)
	{
		FUObjectItem* Item = GUObjectArray.IndexToObject(Index);
		if (Item->Object && !Marks[static_cast<SIZE_T>(Index)])
		{
			Item->SetFlags(EInternalObjectFlags::Unreachable);
			Unreachable.push_back(static_cast<UObject*>(Item->Object));
		}
	}
	for (UObject* Object : Unreachable)
	{
		Object->ConditionalBeginDestroy();
	}
	for (UObject* Object : Unreachable)
	{
		Object->ConditionalFinishDestroy();
	}
	for (UObject* Object : Unreachable)
	{
		Object->~UObject();
		FMemory::Free(Object);
	}
	GIsGarbageCollecting = false;
}

void StaticExit()
{
	for (int32 Index = GUObjectArray.GetObjectArrayNum() - 1; Index >= 0; --Index)
	{
		FUObjectItem* Item = GUObjectArray.IndexToObject(Index);
		if (Item->Object)
		{
			Item->SetFlags(EInternalObjectFlags::Unreachable);
		}
	}
	GIsGarbageCollecting = true;
	for (int32 Index = GUObjectArray.GetObjectArrayNum() - 1; Index >= 0; --Index)
	{
		if (UObject* Object = static_cast<UObject*>(GUObjectArray.IndexToObject(Index)->Object))
		{
			Object->ConditionalBeginDestroy();
			Object->ConditionalFinishDestroy();
		}
	}
	// Freeing the last slots shortens the object array, so a slot below may be gone by the time it comes.
	for (int32 Index = GUObjectArray.GetObjectArrayNum() - 1; Index >= 0; --Index)
	{
		const FUObjectItem* Item = GUObjectArray.IndexToObject(Index);
		if (UObject* Object = Item ? static_cast<UObject*>(Item->Object) : nullptr)
		{
			Object->~UObject();
			FMemory::Free(Object);
		}
	}
	GIsGarbageCollecting = false;
}
