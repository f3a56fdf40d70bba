/*
 * Keeps the link from a controller to the pawn it drives: subclasses change it through SetPawn,
 * and other code reads it with GetPawn.
 */
#pragma once

#include "GameFramework/Actor.h"

class APawn;

// What possesses a pawn and drives it.
class AController : public AActor
{
	DECLARE_INTRINSIC_CLASS(AController, AActor, CLASS_Abstract, CASTCLASS_None, TEXT("/Script/Engine"))
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(AController)

public:
	explicit AController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get()) : AActor(ObjectInitializer) {}

	static const TCHAR* StaticConfigName() { return TEXT("Game"); }

	APawn* GetPawn() const { return Pawn; }
	virtual void Possess(APawn* InPawn);
	virtual void UnPossess();
	virtual bool IsLocalController() const { return false; }

protected:
	void SetPawn(APawn* InPawn) { Pawn = InPawn; }

private:
	// Starts null, so callers of GetPawn must allow for a controller without a pawn.
	APawn* Pawn = nullptr;
};
