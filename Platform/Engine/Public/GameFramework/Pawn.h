#pragma once

#include "GameFramework/Actor.h"

class AController;
class UInputComponent;

// An actor that a controller can possess.
class APawn : public AActor
{
	DECLARE_INTRINSIC_CLASS(APawn, AActor, CLASS_None, CASTCLASS_APawn, TEXT("/Script/Engine"))
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(APawn)

public:
	explicit APawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	static const TCHAR* StaticConfigName() { return TEXT("Game"); }

	AController* GetController() const { return Controller; }
	bool IsLocallyControlled() const;

	virtual void PossessedBy(AController* NewController);
	virtual void UnPossessed();
	// Called by a possessing controller: restarts the pawn, and for a local player gives it its input.
	virtual void PawnClientRestart();
	virtual void Restart() {}
	void DestroyPlayerInputComponent();

protected:
	// Binds the pawn's input on the component that the engine has just created for it.
	virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) {}
	virtual UInputComponent* CreatePlayerInputComponent();

	AController* Controller = nullptr;
};

UClass* Z_Construct_UClass_APawn();
