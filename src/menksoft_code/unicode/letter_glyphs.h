#pragma once

namespace sarnel {

// The Menksoft glyphs that the Unicode to Menksoft letter rules choose from,
// named by letter, by the position whose form they draw (isolate, initial,
// medial, final) and by what picks them: a variation selector, the letter
// above (after a bow or velar consonant), the top of the glyph below (on a
// stem, a tooth or a round), the letter after (before a rounded vowel, a
// consonant), or the word's gender. A comment names other places a rule uses
// the glyph in.
namespace glyph {

// Marks
inline constexpr char16_t kBirgaGlyph = 0xE234;
inline constexpr char16_t kBirgaFvs1Glyph = 0xE23F;
inline constexpr char16_t kBirgaFvs2Glyph = 0xE240;
inline constexpr char16_t kBirgaFvs3Glyph = 0xE241;
inline constexpr char16_t kBirgaFvs4Glyph = 0xE242;
inline constexpr char16_t kNiruguGlyph = 0xE23E;

// A
inline constexpr char16_t kAIsol = 0xE264;
inline constexpr char16_t kAIsolFvs1 = 0xE265;
inline constexpr char16_t kAIsolFvs2 = 0xE26A;  // also the final A after a vowel separator
inline constexpr char16_t kAInit = 0xE266;
inline constexpr char16_t kAInitFvs1 = 0xE267;
inline constexpr char16_t kAMedi = 0xE26C;
inline constexpr char16_t kAMediAfterBow = 0xE26D;
inline constexpr char16_t kAMediFvs1 = 0xE26E;
inline constexpr char16_t kAFina = 0xE268;  // also a medial A before a vowel separator
inline constexpr char16_t kAFinaAfterBow = 0xE26B;
inline constexpr char16_t kAFinaFvs1 = 0xE269;  // also the final E with FVS1

// E
inline constexpr char16_t kEIsol = 0xE270;
inline constexpr char16_t kEIsolFvs1 = 0xE274;  // also the final E after a vowel separator
inline constexpr char16_t kEInit = 0xE271;
inline constexpr char16_t kEInitFvs1 = 0xE272;
inline constexpr char16_t kEMedi = 0xE276;
inline constexpr char16_t kEMediAfterBowOrVelar = 0xE277;
inline constexpr char16_t kEFina = 0xE273;
inline constexpr char16_t kEFinaAfterBowOrVelar = 0xE275;

// I
inline constexpr char16_t kIIsol = 0xE279;
inline constexpr char16_t kIIsolFvs1 = 0xE282;
inline constexpr char16_t kIInit = 0xE27A;
inline constexpr char16_t kIInitFvs1 = 0xE280;
inline constexpr char16_t kIMedi = 0xE27E;  // one tooth; also FVS3
inline constexpr char16_t kIMediAfterBowOrVelar = 0xE27F;
inline constexpr char16_t kIMediFvs1 = 0xE27D;
inline constexpr char16_t kIMediDoubleTooth = 0xE281;  // also FVS2, and the medial YA with FVS2
inline constexpr char16_t kIFina = 0xE27B;
inline constexpr char16_t kIFinaAfterBowOrVelar = 0xE27C;

// O
inline constexpr char16_t kOIsol = 0xE283;
inline constexpr char16_t kOInit = 0xE284;
inline constexpr char16_t kOMedi = 0xE289;
inline constexpr char16_t kOMediAfterBow = 0xE28A;
inline constexpr char16_t kOMediFvs1 = 0xE288;
inline constexpr char16_t kOFina = 0xE285;
inline constexpr char16_t kOFinaAfterBow = 0xE287;
inline constexpr char16_t kOFinaFvs1 = 0xE286;  // also the medial WA with FVS1

// U
inline constexpr char16_t kUIsol = 0xE28B;
inline constexpr char16_t kUInit = 0xE28C;
inline constexpr char16_t kUMedi = 0xE291;
inline constexpr char16_t kUMediAfterBow = 0xE292;  // also the initial U with FVS1
inline constexpr char16_t kUMediFvs1 = 0xE290;
inline constexpr char16_t kUFina = 0xE28D;  // also the isolate U with FVS1
inline constexpr char16_t kUFinaAfterBow = 0xE28F;
inline constexpr char16_t kUFinaFvs1 = 0xE28E;

// OE
inline constexpr char16_t kOeIsol = 0xE293;
inline constexpr char16_t kOeIsolFvs1 = 0xE294;
inline constexpr char16_t kOeInit = 0xE295;
inline constexpr char16_t kOeMedi = 0xE29E;
inline constexpr char16_t kOeMediAfterBowOrVelar = 0xE29F;
inline constexpr char16_t kOeMediLongTooth = 0xE29C;  // in the first syllable; also FVS1
inline constexpr char16_t kOeMediLongToothAfterBowOrVelar = 0xE29D;
inline constexpr char16_t kOeMediFvs2 = 0xE29B;
inline constexpr char16_t kOeFina = 0xE296;
inline constexpr char16_t kOeFinaAfterBowOrVelar = 0xE29A;
inline constexpr char16_t kOeFinaFvs1 = 0xE297;
inline constexpr char16_t kOeFinaFvs1AfterBowOrVelar = 0xE298;
inline constexpr char16_t kOeFinaFvs2 = 0xE299;

// UE
inline constexpr char16_t kUeIsol = 0xE2A0;
inline constexpr char16_t kUeIsolFvs1 = 0xE2A1;
inline constexpr char16_t kUeInit = 0xE2A2;
inline constexpr char16_t kUeMedi = 0xE2AB;
inline constexpr char16_t kUeMediAfterBowOrVelar = 0xE2AC;  // also the initial UE with FVS1
inline constexpr char16_t kUeMediLongTooth = 0xE2A9;  // in the first syllable; also FVS1
inline constexpr char16_t kUeMediLongToothAfterBowOrVelar = 0xE2AA;
inline constexpr char16_t kUeMediFvs2 = 0xE2A8;
inline constexpr char16_t kUeFina = 0xE2A3;  // also the isolate UE with FVS2
inline constexpr char16_t kUeFinaAfterBowOrVelar = 0xE2A7;
inline constexpr char16_t kUeFinaFvs1 = 0xE2A4;
inline constexpr char16_t kUeFinaFvs1AfterBowOrVelar = 0xE2A5;
inline constexpr char16_t kUeFinaFvs2 = 0xE2A6;

// EE
inline constexpr char16_t kEeIsol = 0xE2AD;
inline constexpr char16_t kEeInit = 0xE2AE;
inline constexpr char16_t kEeMedi = 0xE2B0;
inline constexpr char16_t kEeFina = 0xE2AF;

// NA
inline constexpr char16_t kNaIsol = 0xE2B3;  // also initial above a stem
inline constexpr char16_t kNaIsolFvs1 = 0xE2B4;  // also initial with FVS1 above a stem
inline constexpr char16_t kNaInit = 0xE2B1;
inline constexpr char16_t kNaInitFvs1 = 0xE2B2;
inline constexpr char16_t kNaMedi = 0xE2B8;
inline constexpr char16_t kNaMediOnStem = 0xE2BA;
inline constexpr char16_t kNaMediDotted = 0xE2B7;
inline constexpr char16_t kNaMediDottedOnStem = 0xE2B9;
inline constexpr char16_t kNaFina = 0xE2B5;
inline constexpr char16_t kNaFinaFvs1 = 0xE2B6;

// ANG
inline constexpr char16_t kAngIsol = 0xE2BC;  // also initial or medial above a tooth
inline constexpr char16_t kAngOnStem = 0xE2BE;  // initial or medial
inline constexpr char16_t kAngOnRound = 0xE2BD;  // initial or medial
inline constexpr char16_t kAngFina = 0xE2BB;

// BA
inline constexpr char16_t kBaIsol = 0xE2C1;  // also initial above a tooth or a round
inline constexpr char16_t kBaInitBeforeRounded = 0xE2C2;
inline constexpr char16_t kBaMedi = 0xE2C5;
inline constexpr char16_t kBaMediOnStem = 0xE2C7;  // also initial
inline constexpr char16_t kBaMediBeforeRounded = 0xE2C6;
inline constexpr char16_t kBaFina = 0xE2C3;
inline constexpr char16_t kBaFinaFvs1 = 0xE2C4;

// PA
inline constexpr char16_t kPaIsol = 0xE2C8;  // also initial above a tooth or a round
inline constexpr char16_t kPaInitBeforeRounded = 0xE2C9;
inline constexpr char16_t kPaMedi = 0xE2CB;
inline constexpr char16_t kPaMediOnStem = 0xE2CD;  // also initial
inline constexpr char16_t kPaMediBeforeRounded = 0xE2CC;
inline constexpr char16_t kPaFina = 0xE2CA;

// QA
inline constexpr char16_t kQaIsol = 0xE2D2;  // also initial above a stem
inline constexpr char16_t kQaIsolFvs1 = 0xE2D3;  // also initial with FVS1 above a stem
inline constexpr char16_t kQaInit = 0xE2CE;
inline constexpr char16_t kQaInitFvs1 = 0xE2CF;
inline constexpr char16_t kQaFeminine = 0xE2D0;  // isolate with FVS2, initial before E, I, EE
inline constexpr char16_t kQaFeminineBeforeRounded = 0xE2D4;  // initial
inline constexpr char16_t kQaFvs4 = 0xE2D1;  // isolate or initial; also GA with FVS4
inline constexpr char16_t kQaFvs4BeforeRounded = 0xE2D5;  // initial; also GA
inline constexpr char16_t kQaMedi = 0xE2D8;  // masculine
inline constexpr char16_t kQaMediOnStem = 0xE2DC;  // masculine
inline constexpr char16_t kQaMediFvs1 = 0xE2D9;
inline constexpr char16_t kQaMediFeminine = 0xE2DA;
inline constexpr char16_t kQaMediFeminineBeforeRounded = 0xE2DD;
inline constexpr char16_t kQaMediFeminineBeforeConsonant = 0xE2DF;
inline constexpr char16_t kQaMediFvs4 = 0xE2DB;  // also GA
inline constexpr char16_t kQaMediFvs4BeforeRounded = 0xE2DE;  // also GA
inline constexpr char16_t kQaMediFvs4BeforeConsonant = 0xE2E0;  // also GA
inline constexpr char16_t kQaFina = 0xE2D6;  // also before a vowel separator, and GA with FVS1 there
inline constexpr char16_t kQaFinaFvs1 = 0xE2D7;

// GA
inline constexpr char16_t kGaIsol = 0xE2E4;  // also initial above a stem
inline constexpr char16_t kGaIsolFvs1 = 0xE2E5;  // also initial with FVS1 above a stem
inline constexpr char16_t kGaInit = 0xE2E1;
inline constexpr char16_t kGaInitFvs1 = 0xE2E2;
inline constexpr char16_t kGaFeminine = 0xE2E3;  // isolate with FVS2, initial before E, I, EE or a consonant
inline constexpr char16_t kGaFeminineBeforeRounded = 0xE2E6;  // initial
inline constexpr char16_t kGaMedi = 0xE2EE;  // masculine before a consonant; also FVS3
inline constexpr char16_t kGaMediFvs1 = 0xE2EA;  // also before A, O, U
inline constexpr char16_t kGaMediFvs1OnStem = 0xE2EC;  // also before A, O, U
inline constexpr char16_t kGaMediFeminine = 0xE2EB;  // before a vowel
inline constexpr char16_t kGaMediFeminineBeforeRounded = 0xE2ED;
inline constexpr char16_t kGaMediFvs2 = 0xE2EF;  // feminine before a consonant
inline constexpr char16_t kGaMediFvs2OnStem = 0xE2F0;  // feminine before a consonant
inline constexpr char16_t kGaFinaMasculine = 0xE2E7;  // also FVS1
inline constexpr char16_t kGaFinaFeminine = 0xE2E8;  // also FVS2
inline constexpr char16_t kGaFinaFvs3 = 0xE2E9;  // also before a vowel separator

// MA
inline constexpr char16_t kMaIsol = 0xE2F2;  // also initial above a stem
inline constexpr char16_t kMaInit = 0xE2F1;
inline constexpr char16_t kMaMedi = 0xE2F5;
inline constexpr char16_t kMaMediOnTooth = 0xE2F4;
inline constexpr char16_t kMaMediAfterBow = 0xE2F6;  // also below a rounded GA
inline constexpr char16_t kMaFina = 0xE2F3;  // also before a vowel separator

// LA
inline constexpr char16_t kLaIsol = 0xE2F8;  // also initial above a stem
inline constexpr char16_t kLaInit = 0xE2F7;
inline constexpr char16_t kLaMedi = 0xE2FB;
inline constexpr char16_t kLaMediOnTooth = 0xE2FA;
inline constexpr char16_t kLaMediAfterBow = 0xE2FC;  // also below a rounded GA
inline constexpr char16_t kLaFina = 0xE2F9;  // also before a vowel separator

// SA
inline constexpr char16_t kSaIsol = 0xE2FE;  // also initial above a stem, and SHA with FVS1
inline constexpr char16_t kSaInit = 0xE2FD;  // also SHA with FVS1
inline constexpr char16_t kSaMedi = 0xE301;  // also SHA with FVS1
inline constexpr char16_t kSaMediOnStem = 0xE302;  // also SHA with FVS1
inline constexpr char16_t kSaFina = 0xE2FF;  // also before a vowel separator
inline constexpr char16_t kSaFinaFvs1 = 0xE300;

// SHA
inline constexpr char16_t kShaIsol = 0xE304;  // also initial above a stem
inline constexpr char16_t kShaInit = 0xE303;
inline constexpr char16_t kShaMedi = 0xE306;
inline constexpr char16_t kShaMediOnStem = 0xE307;
inline constexpr char16_t kShaFina = 0xE305;  // also before a vowel separator

// TA
inline constexpr char16_t kTaIsol = 0xE309;  // also initial above a stem
inline constexpr char16_t kTaInit = 0xE308;
inline constexpr char16_t kTaMedi = 0xE30B;
inline constexpr char16_t kTaMediFvs1 = 0xE30C;
inline constexpr char16_t kTaMediFvs1OnStem = 0xE30D;
inline constexpr char16_t kTaFina = 0xE30A;

// DA
inline constexpr char16_t kDaIsol = 0xE310;  // also initial with FVS1
inline constexpr char16_t kDaIsolFvs1 = 0xE30F;  // also initial above a stem
inline constexpr char16_t kDaInit = 0xE30E;
inline constexpr char16_t kDaMediBeforeVowel = 0xE313;  // also FVS1
inline constexpr char16_t kDaMediBeforeConsonant = 0xE314;
inline constexpr char16_t kDaFina = 0xE311;  // also before a vowel separator
inline constexpr char16_t kDaFinaFvs1 = 0xE312;

// CHA
inline constexpr char16_t kChaIsol = 0xE315;  // also initial
inline constexpr char16_t kChaMedi = 0xE317;
inline constexpr char16_t kChaFina = 0xE316;

// JA
inline constexpr char16_t kJaIsol = 0xE318;
inline constexpr char16_t kJaInit = 0xE31A;
inline constexpr char16_t kJaMedi = 0xE31D;
inline constexpr char16_t kJaFina = 0xE31B;
inline constexpr char16_t kJaFinaFvs1 = 0xE31C;  // also isolate with FVS1, and before a vowel separator

// YA
inline constexpr char16_t kYaIsol = 0xE31E;  // also initial
inline constexpr char16_t kYaIsolFvs1 = 0xE321;  // also initial and medial with FVS1
inline constexpr char16_t kYaMedi = 0xE320;  // also FVS3
inline constexpr char16_t kYaFina = 0xE31F;  // also before a vowel separator

// RA
inline constexpr char16_t kRaIsol = 0xE322;  // also initial above a stem
inline constexpr char16_t kRaInit = 0xE323;
inline constexpr char16_t kRaMedi = 0xE327;
inline constexpr char16_t kRaMediOnStem = 0xE326;
inline constexpr char16_t kRaFina = 0xE325;  // also before a vowel separator

// WA
inline constexpr char16_t kWaIsol = 0xE329;  // also initial
inline constexpr char16_t kWaMedi = 0xE32C;
inline constexpr char16_t kWaFina = 0xE32A;
inline constexpr char16_t kWaFinaFvs1 = 0xE32B;  // also before a vowel separator

// FA
inline constexpr char16_t kFaIsol = 0xE32D;  // also initial above a tooth or a round
inline constexpr char16_t kFaInitBeforeRounded = 0xE32E;
inline constexpr char16_t kFaMedi = 0xE330;
inline constexpr char16_t kFaMediOnStem = 0xE332;  // also initial
inline constexpr char16_t kFaMediBeforeRounded = 0xE331;
inline constexpr char16_t kFaFina = 0xE32F;

// KA
inline constexpr char16_t kKaIsol = 0xE333;  // also initial
inline constexpr char16_t kKaInitBeforeRounded = 0xE334;
inline constexpr char16_t kKaMedi = 0xE336;
inline constexpr char16_t kKaMediOnStem = 0xE338;
inline constexpr char16_t kKaMediBeforeRounded = 0xE337;
inline constexpr char16_t kKaFina = 0xE335;

// KHA
inline constexpr char16_t kKhaIsol = 0xE339;  // also initial
inline constexpr char16_t kKhaInitBeforeRounded = 0xE33A;
inline constexpr char16_t kKhaMedi = 0xE33C;
inline constexpr char16_t kKhaMediOnStem = 0xE33E;
inline constexpr char16_t kKhaMediBeforeRounded = 0xE33D;
inline constexpr char16_t kKhaFina = 0xE33B;

// TSA
inline constexpr char16_t kTsaIsol = 0xE33F;  // also initial
inline constexpr char16_t kTsaMedi = 0xE341;
inline constexpr char16_t kTsaFina = 0xE340;

// ZA
inline constexpr char16_t kZaIsol = 0xE342;  // also initial
inline constexpr char16_t kZaMedi = 0xE344;
inline constexpr char16_t kZaFina = 0xE343;

// HAA
inline constexpr char16_t kHaaIsol = 0xE345;  // also initial
inline constexpr char16_t kHaaMedi = 0xE347;
inline constexpr char16_t kHaaFina = 0xE346;

// ZRA
inline constexpr char16_t kZraIsol = 0xE348;  // also initial
inline constexpr char16_t kZraMedi = 0xE349;
inline constexpr char16_t kZraFina = 0xE34A;

// LHA
inline constexpr char16_t kLhaIsol = 0xE34B;  // also initial
inline constexpr char16_t kLhaMedi = 0xE34C;  // also final
inline constexpr char16_t kLhaMediAfterBow = 0xE34D;  // also after ANG, and after QA or GA in a feminine word

// ZHI
inline constexpr char16_t kZhiIsol = 0xE34E;  // every position

// CHI
inline constexpr char16_t kChiIsol = 0xE34F;  // every position

}  // namespace glyph

}  // namespace sarnel
