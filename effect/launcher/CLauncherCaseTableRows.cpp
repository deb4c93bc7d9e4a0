// The case rows of the launcher effects written as text (CLauncherRowText reads them):
// the main table's rows beyond those built as steps in CLauncherCaseTable.cpp, the whole
// low range (300 to 373) and the high range's routine, timed, look and scene cases.

#include "effect/launcher/CLauncherCaseTable.h"

namespace launcher_case_text
{

const char* const kMainRows = R"rows(
# Routine calls with fixed arguments, repeated calls and several calls
223 | ProcessEffect223("effect\ring_white.tga", 2)
225 | ProcessEffect223("effect\ring_red.tga", 0)
236 | ProcessEffect223("effect\ring_blue.tga", 0)
237 | ProcessEffect223("effect\magic_green.tga", 0)
238 | ProcessEffect223("effect\ring_white.tga", 0)
263 | ProcessEffect223("effect\ring_yellow.tga", 1)
226 | ProcessCruGrandCross(0, 0); ProcessEffect226(0)
450 | ProcessCruGrandCross(0, 1); ProcessEffect226(1)
229 | x40 ProcessStar(0)
230 | x60 ProcessStar(1)
233 | x40 ProcessStar(2)
231 | ProcessEffect231("effect\ring_blue.tga", 0)
247 | ProcessEffect231("effect\ring_blue.tga", 1)
259 | ProcessEffect231("effect\magic_green.tga", 2)
260 | ProcessEffect231("effect\ring_red.tga", 3)
239 | ProcessEffect239("effect\ring_red.tga", 0)
240 | ProcessEffect239("effect\ring_blue.tga", 0)
241 | ProcessEffect239("effect\magic_green.tga", 0)
242 | ProcessEffect242("effect\aaa copy.bmp", 1)
404 | ProcessEffect242("effect\spiderweb.tga", 2)
262 | x20 ProcessEffect262("effect\alpha_center.tga", 0)
266 | x24 ProcessEffect262("effect\lens1.tga", 1)
264 | x5 own()
276 | x20 own("effect\lens2.tga", 2)
277 | ProcessEffect277("effect\ring_blue.tga", 0)
287 | ProcessEffect277("effect\ring_red.tga", 1)
290 | ProcessEffect277("effect\ring_red.tga", 0)
292 | ProcessEffect277("effect\magic_green.tga", 2)
294 | ProcessEffect277("effect\safeline.bmp", 4)
278 | ProcessMelodyA("effect\zz.bmp", 1)
279 | ProcessMelodyA("effect\pocket.bmp", 3)
281 | ProcessMelodyA("", 2)
282 | ProcessMelodyA("effect\twirl.bmp", 7)
284 | ProcessMelodyA("", 5)
286 | ProcessMelodyA("effect\melody_b.bmp", 0)
288 | ProcessMelodyA("", 8)
289 | ProcessMelodyA("effect\idun_apple.bmp", 6)
291 | ProcessMelodyA("effect\melody_a.bmp", 0)
293 | ProcessMelodyA("effect\kiss.bmp", 4)
280 | ProcessEffect280("effect\twirl.bmp", 8)
285 | ProcessEffect280("effect\twirl.bmp", 4)
298 | ProcessEffect298("유저인터페이스\item\빈병.bmp", 0)
299 | ProcessEffect298("유저인터페이스\item\빈포션병.bmp", 1)
374 | own("effect\alpha_down.tga", 0); own("effect\alpha_down.tga", 1)
381 | ProcessEffect348("effect\thunder_center.bmp", 0); x80 ProcessEffect348B("effect\white02.bmp")
394 | ProcessEffect346("effect\fire_ivy.bmp", 0, 1); ProcessEffect346("effect\fire_ivy.bmp", 9, 1); ProcessEffect346("effect\fire_ivy.bmp", 18, 1); ProcessEffect346("effect\fire_ivy.bmp", 27, 1); ProcessEffect346("effect\fire_ivy.bmp", 36, 1)
411 | x30 ProcessEffect411B("effect\whitelight.tga", 0); own("effect\peong1.tga", 0, 0); own("effect\peong2.tga", 0, 0); own("effect\peong3.tga", 0, 0); own("effect\peong2.tga", 0, 0); own("effect\peong1.tga", 90, 0); own("effect\peong2.tga", 90, 0); own("effect\peong3.tga", 90, 0); own("effect\peong2.tga", 90, 0); own("effect\peong1.tga", 180, 0); own("effect\peong2.tga", 180, 0); own("effect\peong3.tga", 180, 0); own("effect\peong2.tga", 180, 0); own("effect\peong1.tga", 270, 0); own("effect\peong2.tga", 270, 0); own("effect\peong3.tga", 270, 0); own("effect\peong2.tga", 270, 0)
429, 430 | own(3)
433 | own(0, 0); own(0, 0)
437 | ProcessEffect436("effect\white02.bmp"); own("effect\ring_blue.tga")
439 | x4 {own(0); own(1)}
447 | ProcessEffect326("effect\foot_l2.tga", 1)
448 | ProcessEffect326("effect\foot_r2.tga", 1)
459 | ProcessEffect435("effect\storm2.tga", 1); ProcessEffect389(2); ProcessEffect389(3); @0..50: turn 14
461 | ProcessEffect435("effect\storm2.tga", 3); ProcessEffect389(2); ProcessEffect389(3)
465 | ProcessEffect435("effect\storm2.tga", 2); ProcessEffect389(2); ProcessEffect389(3)
467 | ProcessEffect467("effect\hanmoon1.tga", 0, 0)
468 | ProcessEffect467("effect\hanmoon2.tga", 0, 0)
469 | ProcessEffect467("effect\hanmoon3.tga", 0, 0)
470 | ProcessEffect467("effect\hanmoon4.tga", 0, 0)
471 | ProcessEffect467("effect\hanmoon7.tga", 0, 0)
472 | ProcessEffect467("effect\hanmoon5.tga", 0, 0)
473 | ProcessEffect467("effect\hanmoon6.tga", 0, 0)
# Timed sounds around routines
227 | @0: follow, sound "effect\EF_Bash.wav"; @35: sound "effect\rog_intimidate.wav"; x20 ProcessEffect227(0)
253 | @0: follow, sound "effect\흡기.wav" -80; ProcessEffect253("effect\ring_blue.tga", 2)
274 | @0: follow, sound "effect\rog_steal coin.wav"; x30 ProcessEffect274("effect\coin_a.bmp")
275 | @20: follow, sound "effect\rog_back stap.wav"; x20 ProcessEffect264()
384 | @0: follow, sound "effect\소울 체인지.wav"; own()
395 | @0: follow, sound "effect\소울 체인지.wav"; ProcessEffect395()
388 | @30: follow, sound "effect\샤프슈팅.wav"; own()
393 | @30: follow, sound "effect\애로우 발칸.wav"; own()
386 | @0: follow, sound "effect\hunter_detecting.wav"; ProcessEffect366("effect\alpha_center.tga", 0, 3), ProcessEffect366("effect\alpha_center.tga", 1, 3), ProcessEffect366("effect\alpha_center.tga", 2, 3), ProcessEffect366("effect\alpha_center.tga", 3, 3), ProcessEffect366("effect\alpha_center.tga", 4, 3), ProcessEffect366("effect\alpha_center.tga", 5, 3), ProcessEffect366("effect\alpha_center.tga", 6, 3), ProcessEffect366("effect\alpha_center.tga", 7, 3), ProcessEffect366("effect\alpha_center.tga", 8, 3), ProcessEffect366("effect\alpha_center.tga", 9, 3), ProcessEffect366("effect\alpha_center.tga", 10, 3), ProcessEffect366("effect\alpha_center.tga", 11, 3)
401 | @20/30/40/50/60: follow, sound "effect\EF_NapalmBeat.wav", ProcessEffect1(0)
408 | @0: follow, sound "effect\EF_Blessing.wav"; own("effect\fire_ivy.bmp", 0, 0), own("effect\fire_ivy.bmp", 9, 0), own("effect\fire_ivy.bmp", 18, 0), own("effect\fire_ivy.bmp", 27, 0), own("effect\fire_ivy.bmp", 36, 0)
432 | @25: follow, sound "effect\T_전기.wav"; own(0, 0); own(0, 180)
435 | @5: follow, sound "effect\T_회오리차기.wav"; own("effect\storm2.tga", 0); ProcessEffect389(2); ProcessEffect389(3); @0..47: turn 30
460 | @5: follow, sound "ice_titan_attack.wav"; ProcessEffect435("effect\storm2.tga", 6); ProcessEffect389(2); ProcessEffect389(3)
464 | @0: follow, sound "effect\REVERBERATION.wav"; ProcessEffect435("effect\storm2.tga", 11); ProcessEffect389(2); ProcessEffect389(3)
438 | @0: follow, sound "effect\T_마법반사.wav"; own("effect\cloud11.tga")
444 | @0: follow, sound "effect\T_효과음1.wav"; own(0); own(45)
462 | @15: follow, sound "effect\T_회피.wav"; x30 ProcessEffect411B("effect\whitelight.tga", 1)
# The master's look
474 | flag 0x2
382 | flag 0x4
375 | flag 0x8
419 | flag 0x200
396 | flag 0x1, flag 0x8, colour 255 89 182
376 | ProcessEffect330(2); @10..20: flag 0x8, colour 255 120 50
377 | @5: follow, sound "effect\mon_맹룡과강.wav"; ProcessEffect366("effect\alpha_center.tga", 0, 2), ProcessEffect366("effect\alpha_center.tga", 1, 2), ProcessEffect366("effect\alpha_center.tga", 2, 2), ProcessEffect366("effect\alpha_center.tga", 3, 2), ProcessEffect366("effect\alpha_center.tga", 4, 2), ProcessEffect366("effect\alpha_center.tga", 5, 2), ProcessEffect366("effect\alpha_center.tga", 6, 2), ProcessEffect366("effect\alpha_center.tga", 7, 2); @5..35: flag 0x1
378 | own(); @55..65: flag 0x1, colour 100 100 255
385 | @40..70: flag 0x1, colour 200 150 50
389 | own(0); @0: follow, sound "effect\윈드워크.wav"; @5..25: flag 0x1, colour 220 250 220
402 | ProcessEffect389(1); @5..65: flag 0x1, colour 250 250 200
399 | @0: follow, sound "effect\헤드 크러쉬.wav"; ProcessEffect366("effect\alpha_center.tga", 0, 4), ProcessEffect366("effect\alpha_center.tga", 1, 4), ProcessEffect366("effect\alpha_center.tga", 2, 4), ProcessEffect366("effect\alpha_center.tga", 3, 4), ProcessEffect366("effect\alpha_center.tga", 4, 4), ProcessEffect366("effect\alpha_center.tga", 5, 4); @20..50: flag 0x8, colour 255 255 200
400 | @22: follow, sound "effect\비트 조인트.wav"; ProcessEffect366("effect\alpha_center.tga", 0, 5), ProcessEffect366("effect\alpha_center.tga", 1, 5), ProcessEffect366("effect\alpha_center.tga", 2, 5), ProcessEffect366("effect\alpha_center.tga", 3, 5), ProcessEffect366("effect\alpha_center.tga", 4, 5), ProcessEffect366("effect\alpha_center.tga", 5, 5); @20..50: flag 0x8, colour 255 255 255
409 | @0: follow, sound "effect\메테오 어썰트.wav"; @0..10: flag 0x1, colour 255 0 255; own(0), own(45), own(90), own(135), own(180), own(225), own(270), own(315)
392 | @0: follow, sound "effect\kyrie_guard.wav"; @0..29: flag 0x8; @0..29 mod6<3: colour 100 100 100; @0..29 mod6>=3: colour 250 250 250; str
379 | @0..200: code
380 | @25: follow, sound "effect\매직 크래쉬.wav"; @30: quake; @30..60: flag 0x1, code
383 | own(0); @50..80: flag 0x8, code
387 | @30: quake; @30..54: turn 30; @30..50 mod10<5: flag 0x1
403 | @25: follow, sound "effect\swordman_provoke.wav"; @0..60: code
413 | @5: follow, sound "effect\T_내려찍기.wav"; @17..50: code
414 | @0..17: code
466 | @5: follow, sound "effect\T_돌려차기.wav"; @14..49: code
415 | @17: follow, sound "effect\EF_hit2.wav"; @25: follow, sound "effect\EF_hit4.wav"; @30..: code
417, 420, 421, 422, 423, 424, 427, 426, 458, 442, 449, 446 | code
425 | @30..: code
445 | @30: follow, sound "effect\T_회피2.wav"; @36..: code
457 | @5: follow, sound "effect\T_날라차기.wav"; code
463 | @15: follow, sound "effect\T_회피.wav"; x30 ProcessEffect411B("effect\whitelight.tga", 1); code
488 | @5: follow, sound "effect\T_안락한마법.wav"; code; own("effect\ring_blue.tga", 4, 0); own("effect\ring_blue.tga", 4, 1)
140 | code
)rows";

const char* const kLowRows = R"rows(
300 | @0: follow, sound "apocalips_attack.wav"; own(30); own(60)
301, 302, 329, 333, 367 | own()
303 | own(0); own(1); @44: quake, follow, sound "effect\연주붕격.wav"; @20..120: flag 0x8, colour 255 255 150
304 | ProcessTeleportation304("effect\Magic_Violet.tga", 0)
305 | @0: follow, sound "effect\p_success.wav"; -> str
306 | @0: follow, sound "effect\p_failed.wav"; -> str
311 | @0: follow, sound "effect\고성방가.wav"; -> str
371, 372 | -> str
307 | ProcessEffect307("effect\cloud11.tga", 0)
322 | ProcessEffect307("effect\cloud11.tga", 1)
323 | ProcessEffect307("effect\cloud11.tga", 2)
324 | ProcessEffect307("effect\cloud11.tga", 10)
308 | ProcessEffect298("유저인터페이스\item\돌.bmp", 2)
309 | ProcessPikapika()
310 | x20 own()
312 | ProcessEffect312("effect\alpha_down.tga", 0)
320 | ProcessEffect312("effect\alpha_down.tga", 1)
313 | ProcessEffect253("effect\ring_white.tga", 0)
325 | ProcessEffect253("effect\ring_white.tga", 1)
314 | ProcessTeleportation314("effect\ring_purple.tga")
315 | -> ProcessGlassWall315("effect\alpha_down.tga")
316 | ProcessReadyPortal()
317 | ProcessEffect317(0)
341 | ProcessEffect317(3)
318 | ProcessEffect318("effect\ring_red.tga", 0)
319 | ProcessEffect318("effect\alpha_down.tga", 1)
321 | own("effect\ring_blue.tga", 0)
326 | ProcessEffect326("effect\foot_l_b.tga", 0)
327 | ProcessEffect326("effect\foot_r_b.tga", 0)
328 | ProcessAsura(0)
330, 334 | own(0)
331 | ProcessEffect331("effect\white02.bmp", 0)
332 | ProcessEffect331("effect\white02.bmp", 1)
335 | ProcessPoisonF(0)
336 | ProcessKyrieGuard("effect\guardK.tga", 0)
337 | own(0); own(45)
338 | own(0); own(1); own(2); own(3)
339 | ProcessPermeterAttack("effect\ring_yellow.tga")
340 | own("effect\white02.bmp")
342 | own("effect\ring_red.tga")
343 | @0: follow, sound "effect\EF_BeginSpell.wav", own("effect\ring_red.tga", 0.0, 9.99), own("effect\ring_red.tga", -3.51, 11.88), own("effect\ring_red.tga", -7.83, 12.96), own("effect\ring_red.tga", -12.42, 11.34), own("effect\ring_red.tga", -15.12, 7.02), own("effect\ring_red.tga", -15.39, 1.62), own("effect\ring_red.tga", -13.77, -3.24), own("effect\ring_red.tga", -10.8, -7.02), own("effect\ring_red.tga", -6.75, -10.26), own("effect\ring_red.tga", -2.7, -12.69), own("effect\ring_red.tga", 0.0, -16.2), own("effect\ring_red.tga", 2.97, -12.69), own("effect\ring_red.tga", 7.02, -10.26), own("effect\ring_red.tga", 11.07, -7.02), own("effect\ring_red.tga", 14.04, -3.24), own("effect\ring_red.tga", 15.66, 1.62), own("effect\ring_red.tga", 15.39, 7.02), own("effect\ring_red.tga", 12.69, 11.34), own("effect\ring_red.tga", 8.1, 12.96), own("effect\ring_red.tga", 3.78, 11.88)
344 | ProcessPortal()
345 | own("effect\wing003.bmp")
346 | own("effect\blue_ivy.bmp", 0, 0); own("effect\blue_ivy.bmp", 9, 0); own("effect\blue_ivy.bmp", 18, 0); own("effect\blue_ivy.bmp", 27, 0); own("effect\blue_ivy.bmp", 36, 0)
347 | x50 ProcessWedding("effect\white02.bmp", 0)
348 | own("effect\thunder_center.bmp", 0); x80 ProcessEffect348B("effect\white02.bmp")
349 | ProcessEffect349("", 0, 0, 0); x40 ProcessEffect349B(0, 0)
350 | ProcessEffect349("", 1, 0, 0); x40 ProcessEffect349B(1, 0)
351 | ProcessEffect349("", 0, 1, 0); x20 ProcessEffect349B(0, 1)
352 | ProcessEffect349("", 1, 1, 0); x20 ProcessEffect349B(1, 1)
353 | ProcessEffect349("", 0, 0, 1); x40 ProcessEffect349B(0, 0)
354 | ProcessEffect349("", 1, 0, 1); x40 ProcessEffect349B(1, 0)
355 | ProcessEffect349("", 0, 1, 1); x20 ProcessEffect349B(0, 1)
356 | ProcessEffect349("", 1, 1, 1); x20 ProcessEffect349B(1, 1)
357 |
358 | ProcessEffect358(0)
359 | ProcessEffect358(1)
360 | ProcessEffect358(2)
361 | @20: follow, sound "effect\기공포.wav"; @0..10: flag 0x1, colour 255 0 255; ProcessSonicWave(0)
362 | ProcessFreezingCircle(1)
363 | ProcessVallentine(0)
364 | ProcessVallentine(1)
365 | @3: follow, sound "effect\프레셔.wav"; ProcessEffect365B("effect\cross_old.bmp", 0); own("effect\explosive_1_128.bmp", -28, 0)
366 | @22: follow, sound "effect\세크리파이스.wav"; own("effect\alpha_center.tga", 0, 0), own("effect\alpha_center.tga", 1, 0), own("effect\alpha_center.tga", 2, 0), own("effect\alpha_center.tga", 3, 0), own("effect\alpha_center.tga", 4, 0); @20..40: flag 0x8, colour 255 200 200
368 | flag 0x1; colour 255 100 100
369 | @0: sound "effect\knight_twohandquicken.wav"; colour 255 255 160; str
370 | ProcessMelodyA("effect\cross_old.bmp", 9)
373 | own()
)rows";

const char* const kHighRows = R"rows(
# Routine calls
494 | ProcessCruShieldBoomerang249("effect\토마.bmp")
774 | ProcessCruShieldBoomerang249("유저인터페이스\item\배틀액스.bmp")
504 | ProcessRcoin(1)
629 | ProcessRcoin(3)
735 | ProcessRcoin(10)
736 | ProcessRcoin(11)
737 | ProcessRcoin(12)
738 | ProcessRcoin(13)
1135 | ProcessRcoin(4)
506 | ProcessEffect506("effect\whitelight.tga", 0)
850 | ProcessEffect506("effect\whitelight.tga", 2)
932 | ProcessEffect506("effect\whitelight.tga", 3)
509 | ProcessVallentine(2)
519 | ProcessVallentine(3)
545 | ProcessVallentine(4)
510 | ProcessAsura(1)
513 | ProcessEffect513()
514 | ProcessEffect514("effect\ring_blue.tga")
517 | ProcessEffect517("effect\white02.bmp")
520 | ProcessCruShieldBoomerang520("effect\shield_boomerang.bmp")
522 | ProcessEffect522()
523 | ProcessEffect348("effect\Tarot01.tga", 1)
524 | ProcessEffect348("effect\Tarot02.tga", 1)
525 | ProcessEffect348("effect\Tarot03.tga", 1)
526 | ProcessEffect348("effect\Tarot04.tga", 1)
527 | ProcessEffect348("effect\Tarot05.tga", 1)
528 | ProcessEffect348("effect\Tarot06.tga", 1)
529 | ProcessEffect348("effect\Tarot07.tga", 1)
530 | ProcessEffect348("effect\Tarot08.tga", 1)
531 | ProcessEffect348("effect\Tarot09.tga", 1)
532 | ProcessEffect348("effect\Tarot10.tga", 1)
533 | ProcessEffect348("effect\Tarot11.tga", 1)
534 | ProcessEffect348("effect\Tarot12.tga", 1)
535 | ProcessEffect348("effect\Tarot13.tga", 1)
536 | ProcessEffect348("effect\Tarot14.tga", 1)
554 | ProcessEffect348("effect\freeze_a.bmp", 2)
693 | ProcessEffect348("effect\glow01.bmp", 14)
694 | ProcessEffect348("effect\glow02.bmp", 14)
701 | ProcessEffect348("effect\glow11.bmp", 15)
702 | ProcessEffect348("effect\glow12b .bmp", 14)
755 | ProcessEffect348("effect\마법진1-3.bmp", 19)
788 | ProcessEffect348("effect\베놈_상태.bmp", 22)
789 | ProcessEffect348("effect\빙결_상태.bmp", 22)
790 | ProcessEffect348("effect\발화_상태.bmp", 22)
902 | ProcessEffect348("pe_fur1_01.bmp", 1)
940 | ProcessEffect348("effect\얼음결정체1.tga", 22)
1525 | ProcessEffect348("effect\Buff_Prison.bmp", 31)
1601 | ProcessEffect348("effect\마법진1-3.bmp", 32)
541 | ProcessEffect298("유저인터페이스\item\버서크포션.bmp", 1)
600 | ProcessEffect298("유저인터페이스\item\베넘나이프.bmp", 3)
613 | ProcessEffect298("유저인터페이스\item\수리검.bmp", 3)
614 | ProcessEffect298("유저인터페이스\item\쿠나이_독.bmp", 3)
615 | ProcessEffect298("유저인터페이스\item\풍마_열화.bmp", 3)
616 | ProcessEffect298("effect\coin_a.bmp", 3)
914 | ProcessEffect298("유저인터페이스\item\폭탄버섯포자.bmp", 1)
546 | ProcessEffect543("effect\white02.bmp", 2)
551 | ProcessEffect551(0)
1204 | ProcessEffect551(99)
552 | ProcessEffect552("effect\ring_blue.tga")
556 | ProcessThunderBall("effect\thunder_ball_0001.bmp", 1)
557 | ProcessEffect557(0, 0, 0)
558 | ProcessEffect557(1, 0, 0)
559 | ProcessEffect557(0, 1, 0)
560 | ProcessEffect557(1, 1, 0)
561 | ProcessEffect561(0)
562 | ProcessEffect561(1)
564 | ProcessEffect342("effect\ring_red.tga")
570 | ProcessHBloodLust(0)
571 | ProcessHBloodLust(1)
576 | ProcessHBloodLust(2)
577 | ProcessHBloodLust(3)
578 | ProcessHBloodLust(4)
579 | ProcessHBloodLust(5)
580 | ProcessHBloodLust(6)
583 | ProcessHBloodLust(7)
585 | ProcessHBloodLust(9)
586 | ProcessHBloodLust(10)
587 | ProcessHBloodLust(11)
588 | ProcessHBloodLust(12)
589 | ProcessHBloodLust(13)
631 | ProcessHBloodLust(16)
634 | ProcessHBloodLust(19)
638 | ProcessHBloodLust(21)
639 | ProcessHBloodLust(22)
640 | ProcessHBloodLust(23)
641 | ProcessHBloodLust(24)
642 | ProcessHBloodLust(25)
645 | ProcessHBloodLust(28)
647 | ProcessHBloodLust(29)
682 | ProcessHBloodLust(32)
683 | ProcessHBloodLust(33)
684 | ProcessHBloodLust(34)
685 | ProcessHBloodLust(35)
686 | ProcessHBloodLust(36)
707 | ProcessHBloodLust(37)
729 | ProcessHBloodLust(38)
730 | ProcessHBloodLust(39)
739 | ProcessHBloodLust(53)
740 | ProcessHBloodLust(52)
741 | ProcessHBloodLust(51)
742 | ProcessHBloodLust(54)
743 | ProcessHBloodLust(50)
912 | ProcessHBloodLust(61)
919, 1610 | ProcessHBloodLust(63)
947 | ProcessHBloodLust(70)
948 | ProcessHBloodLust(71)
949 | ProcessHBloodLust(72)
950 | ProcessHBloodLust(73)
951 | ProcessHBloodLust(74)
952 | ProcessHBloodLust(75)
953 | ProcessHBloodLust(76)
954 | ProcessHBloodLust(77)
955 | ProcessHBloodLust(78)
956 | ProcessHBloodLust(79)
957 | ProcessHBloodLust(80)
958 | ProcessHBloodLust(81)
961 | ProcessHBloodLust(82)
962 | ProcessHBloodLust(83)
1026 | ProcessHBloodLust(84)
1028 | ProcessHBloodLust(85)
1041 | ProcessHBloodLust(86)
1053 | ProcessHBloodLust(87)
1054 | ProcessHBloodLust(88)
1120 | ProcessHBloodLust(90)
1531 | ProcessHBloodLust(91)
2309 | ProcessHBloodLust(92)
2310 | ProcessHBloodLust(93)
2346 | ProcessHBloodLust(94)
2347 | ProcessHBloodLust(95)
2356 | ProcessHBloodLust(96)
2357 | ProcessHBloodLust(97)
2358 | ProcessHBloodLust(98)
2359 | ProcessHBloodLust(99)
2360 | ProcessHBloodLust(100)
2361 | ProcessHBloodLust(101)
2362 | ProcessHBloodLust(102)
2363 | ProcessHBloodLust(103)
2364 | ProcessHBloodLust(104)
2365 | ProcessHBloodLust(105)
581 | ProcessEffect307("effect\cloud11.tga", 11)
719 | ProcessEffect307("effect\cloud11.tga", 12)
604 | ProcessEffect453(2)
606 | ProcessEffect267(2)
607 | ProcessEffect267(1)
617 | ProcessEffect617()
619 | ProcessEffect79(2)
620 | ProcessEffect239("effect\ring_blue.tga", 14)
665 | ProcessEffect665()
671 | ProcessEffect242("effect\hanmoon1.tga", 3)
672 | ProcessEffect242("effect\hanmoon2.tga", 3)
673 | ProcessEffect669(2, 0, 0, 255)
674 | ProcessMelodyA("effect\curse.bmp", 6)
675 | ProcessKyrieGuard("effect\guardK.tga", 2)
1032 | ProcessKyrieGuard("effect\guardK.tga", 3)
1149 | ProcessKyrieGuard("effect\guardK.tga", 4)
1600 | ProcessKyrieGuard("effect\guardK.tga", 5)
678 | ProcessFreezingCircle(2)
692 | ProcessFreezingCircle(3)
679 | ProcessEffect200("effect\ring_white.tga", 1)
680 | ProcessEffect201("effect\pikapika2.bmp", 1)
689 | ProcessTorchGreen(0)
690 | ProcessTorchGreen(1)
691 | ProcessTorchGreen(2)
696 | ProcessTorchGreen(3)
713 | ProcessEffect713(0)
714 | ProcessEffect713(1)
946 | ProcessEffect713(2)
725 | ProcessEffect119(2)
778 | ProcessEffect119(3)
780 | ProcessEffect119(4)
732 | ProcessEffect732()
744 | ProcessEffect120()
751 | ProcessEffect751()
752 | ProcessEffect752()
757 | ProcessEffect757("effect\emp shock.tga", 0)
758 | ProcessEffect758("effect\회전카운터1.tga", 0, 0)
759 | ProcessEffect758("effect\회전카운터2.tga", 0, 0)
760 | ProcessEffect758("effect\회전카운터3.tga", 0, 0)
761 | ProcessEffect758("effect\회전카운터4.tga", 0, 0)
762 | ProcessEffect758("effect\회전카운터5.tga", 0, 0)
763 | ProcessEffect758("effect\회전카운터6.tga", 0, 0)
764 | ProcessEffect758("effect\회전카운터7.tga", 0, 0)
765 | ProcessEffect758("effect\회전카운터8.tga", 0, 0)
766 | ProcessEffect758("effect\회전카운터9.tga", 0, 0)
767 | ProcessEffect758("effect\회전카운터10.tga", 0, 0)
859 | ProcessEffect758("effect\priest_spell.bmp", 1, 0)
862 | ProcessEffect758("effect\priest_spell.bmp", 2, 0)
879 | ProcessEffect758("effect\kiss2.bmp", 2, 0)
772, 924 | ProcessEffect20(1)
773 | ProcessEffect223("effect\ring_purple.tga", 1)
783 | ProcessEffect280("effect\slash01.tga", 8)
784 | ProcessEffect280("effect\썬더스톰파티클.tga", 8)
785 | ProcessEffect331("유저인터페이스\item\스패너.bmp", 2)
793 | ProcessEffect331("effect\white02.bmp", 3)
787 | ProcessEffect787(0)
792 | ProcessEffect792()
801 | ProcessEffect27(3)
806 | ProcessEffect806()
809 | ProcessAssasinCloaking()
811 | ProcessEffect811("effect\freezing_stick.bmp", 0)
819 | ProcessEffect232(2)
1210 | ProcessEffect232(0)
821 | ProcessWCWater(0)
824 | ProcessEffect824()
826 | ProcessEffect454(2)
833 | ProcessEffect833(3)
838 | ProcessTorchRed("", 2, 0)
839 | ProcessEffect839("effect\W_Comp_00.tga", "effect\W_Comp_24.tga", 0)
840 | ProcessYBfire(45, "", 3)
841 | ProcessYBfire(45, "", 4)
842 | ProcessYBfire(45, "", 5)
843 | ProcessYBfire(45, "", 6)
844 | ProcessYBfire(45, "", 7)
845 | ProcessYBfire(45, "", 8)
903 | ProcessYBfire(45, "", 10)
1656 | ProcessYBfire(45, "", 9)
2368 | ProcessYBfire(45, "", 11)
849 | ProcessEffect849("effect\whitelight.tga", 0)
851 | ProcessEffect851(0)
852 | ProcessEffect851(2)
853 | ProcessEffect853(0)
866 | ProcessEffect853(2)
868 | ProcessEffect853(3)
870 | ProcessEffect853(4)
872 | ProcessEffect853(5)
874 | ProcessEffect853(6)
876 | ProcessEffect853(7)
878 | ProcessEffect853(8)
915 | ProcessEffect853(9)
916 | ProcessEffect853(10)
917 | ProcessEffect853(11)
918 | ProcessEffect853(12)
922 | ProcessEffect853(13)
927 | ProcessEffect853(14)
929 | ProcessEffect853(15)
856 | ProcessEffect856("effect\melody_a.bmp", 0)
860 | ProcessEffect856("effect\melody_a.bmp", 1)
857 | ProcessEffect857("effect\번개1.bmp", 0)
861 | ProcessEffect861("effect\freeze_a.bmp", 2)
865 | ProcessEffect861("effect\freeze_a.bmp", 3)
867 | ProcessEffect861("effect\freeze_a.bmp", 4)
871 | ProcessEffect861("effect\freeze_a.bmp", 5)
873 | ProcessEffect861("effect\freeze_a.bmp", 6)
875 | ProcessEffect861("effect\freeze_a.bmp", 7)
877 | ProcessEffect861("effect\freeze_a.bmp", 8)
863 | ProcessEffect854(2, "effect\line3.tga")
884 | ProcessEffect884("effect\white02.bmp")
887 | ProcessEffect330(8)
891 | ProcessFireBall891()
892 | ProcessEffect892()
895 | ProcessEffect895("effect\alpha_center.tga", 0, 0)
896 | ProcessEffect896("effect\shockwave_c.bmp", 0, 0)
897 | ProcessEffect897("effect\shockwave_c.bmp", 0, 0)
898 | ProcessEffect898("effect\shockwave_c.bmp", 0, 0)
900 | ProcessEffect900("effect\shockwave_c.bmp", 0, 0)
901 | ProcessEffect901(9)
923 | ProcessEffect901(10)
941 | ProcessEffect901(20)
911 | ProcessEffect911()
913 | ProcessFireBall913()
925 | ProcessEffect925()
935 | ProcessEffect935()
939 | ProcessEffect939("effect\ring_blue.tga", 0)
942 | ProcessEffect942()
1030 | ProcessEffect1030()
1052 | ProcessEffect216(1)
1081 | ProcessEffect1081()
1088 | ProcessEffect318("effect\ring_yellow.tga", 4)
1185 | ProcessEffect321("effect\ring_red.tga", 1)
1205 | ProcessEffect1205()
1240 | ProcessEffect1240(1240)
1399 | ProcessEffect142()
1655 | ProcessEffect1569(29)
497 | ProcessEffect365B("유저인터페이스\item\레드슬림포션.bmp", 1); ProcessEffect365("effect\bbbb.bmp", -16, 1)
498 | ProcessEffect365B("유저인터페이스\item\옐로우슬림포션.bmp", 2); ProcessEffect365("effect\bbbb.bmp", -16, 2)
499 | ProcessEffect365B("유저인터페이스\item\화이트슬림포션.bmp", 3); ProcessEffect365("effect\bbbb.bmp", -16, 0)
515 | x80 ProcessStar(3)
516 | x80 ProcessStar(4)
539 | ProcessEffect298("유저인터페이스\item\화염병.bmp", 10); ProcessEffect298("유저인터페이스\item\염산병.bmp", 11)
573 | x80 ProcessEffect573(0)
574 | x80 ProcessEffect573(1)
575 | x80 ProcessEffect573(2)
582 | ProcessEffect338(11); ProcessEffect338(10)
592 | x80 ProcessStar(5)
612 | ProcessHBloodLust(14); str
650 | ProcessEffect650B("effect\mjin2.tga", 0); ProcessEffect650B("effect\mjin.tga", 1); ProcessEffect650C("effect\pikapika2.bmp"); ProcessEffect650("effect\ring_blue.tga")
681 | ProcessEffect348("effect\구체2.bmp", 12); ProcessEffect348("effect\구체3.bmp", 13); ProcessEffect348("effect\구체4.bmp", 11); ProcessEffect348("effect\구체5.bmp", 10)
687 | ProcessEffect650B("effect\마법진1-1.bmp", 4); ProcessEffect650B("effect\마법진1-2.bmp", 14); ProcessEffect650B("effect\마법진1-3.bmp", 4)
688 | ProcessEffect650B("effect\마법진2-1.bmp", 4); ProcessEffect650B("effect\마법진2-2.bmp", 14); ProcessEffect650B("effect\마법진2-3.bmp", 4)
697 | x80 ProcessStar(7)
698 | x80 ProcessStar(8)
700 | ProcessEffect348("effect\구체12.bmp", 12); ProcessEffect348("effect\구체3.bmp", 13); ProcessEffect348("effect\구체14.bmp", 11); ProcessEffect348("effect\구체15.bmp", 10)
703 | ProcessEffect703("effect\alpha_upper.tga", 0); ProcessFreezingCircle(4)
710 | ProcessEffect348("effect\b.bmp", 18); ProcessEffect348("effect\glow02.bmp", 16); ProcessEffect348("effect\glow02.bmp", 17); ProcessFreezingCircle(5)
712 | ProcessEffect348("effect\b.bmp", 18); ProcessEffect348("effect\glow03.bmp", 16); ProcessEffect348("effect\glow03.bmp", 17); ProcessFreezingCircle(7)
715, 716 | ProcessEffect374("effect\ring_blue.tga", 10); ProcessEffect374("effect\ring_blue.tga", 11)
718 | ProcessEffect138(1); x3 ProcessEffect718("effect\ring_white.tga", 11)
722 | ProcessEffect119(7); str
796 | ProcessEffect435("effect\storm2.tga", 10); ProcessEffect796("effect\white01.bmp", 0)
798 | x16 ProcessEffect227(2)
800 | x3 ProcessEffect718("effect\ring_red.tga", 3)
813 | ProcessEffect813(0); str
814 | ProcessEffect813(1); str
815 | ProcessEffect813(2); str
816 | ProcessEffect813(3); str
817 | ProcessEffect813(4); str
818 | ProcessEffect813(5); str
822 | ProcessEffect242("effect\twirl.bmp", 4); ProcessEffect822(0)
827 | ProcessTorchRed("", 0, 0); ProcessEffect822(1)
829 | ProcessTorchRed("", 1, 0); ProcessTorchRed("", 1, 120); ProcessTorchRed("", 1, 240); ProcessEffect822(2)
831 | ProcessYBfire(45, "", 0); ProcessEffect831("effect\cir0002.bmp", 3)
834 | ProcessEffect337(0); ProcessEffect337(45)
836 | x4 {ProcessEffect836(10, "effect\throw.bmp"); ProcessEffect836(11, "effect\throw.bmp")}
846 | x40 ProcessEffect846(0, 0)
854 | ProcessEffect854(0, "effect\line3.tga"); ProcessEffect854B("effect\melody_a.bmp", 0); ProcessEffect854B("effect\melody_b.bmp", 0)
858 | ProcessEffect854(1, "effect\line3.tga"); ProcessEffect854B("effect\melody_a.bmp", 1); ProcessEffect854B("effect\melody_b.bmp", 1)
880 | ProcessWBubble880(45, "", 1); ProcessWBubble880(25, "", 1)
881 | ProcessEffect201("effect\emp shock.tga", 2); ProcessEffect201("effect\cir0002.bmp", 3)
883 | ProcessEffect883("effect\ef_epitree.tga", 30); ProcessEffect754(); ProcessGlassWall754("effect\alpha_down.tga", 1)
888 | ProcessEffect888(0, 0); ProcessEffect888(0, 180)
893 | x4 {ProcessEffect893(0); ProcessEffect893(1)}
899 | x6 ProcessEffect718("effect\ring_blue.tga", 12)
904 | x4 {ProcessEffect836(10, "effect\throw.bmp"); ProcessEffect836(11, "effect\throw.bmp")}
921 | ProcessHBloodLust(64); ProcessHBloodLust(65)
931 | ProcessEffect849("effect\whitelight.tga", 2); ProcessEffect849("effect\whitelight.tga", 1)
945 | x65 ProcessStar(9)
969 | ProcessEffect969("effect\melody_a.bmp", 1); ProcessEffect969("effect\melody_b.bmp", 1); ProcessEffect969("effect\melody_a.bmp", 1); ProcessEffect969("effect\melody_b.bmp", 1)
1038 | x50 ProcessWedding("effect\white02.bmp", 1)
1045 | x30 ProcessStar(5)
1115 | x40 {ProcessStar(11); ProcessStar(12); ProcessStar(13); ProcessStar(14)}
1145 | x65 ProcessStar(15)
1409 | x4 {ProcessEffect1409(0); ProcessEffect1409(1)}
1678 | ProcessEffect1678("effect\new_sonicwave\new_sonicwave\son_wave_01.tga", 1); ProcessEffect1678("effect\new_sonicwave\new_sonicwave\son_wave_00.tga", 0)

# Timed sounds and staged calls
1556 | follow; @0: sound "effect\EF_BeginSpell.wav" -100, ProcessEffect12(45, "effect\ring_blue.tga", 20), ProcessEffect12(25, "effect\ring_blue.tga", 21)
1560 | follow; @0: sound "effect\EF_BeginSpell.wav", ProcessEffect12(45, "effect\ring_white.tga", 22), ProcessEffect12(25, "effect\ring_white.tga", 22)
1565 | follow; @0: sound "effect\EF_BeginSpell.wav", ProcessEffect12(45, "effect\ring_yellow.tga", 23), ProcessEffect12(25, "effect\ring_yellow.tga", 23)
1677 | follow; @0: sound "effect\EF_BeginSpell.wav" -100, ProcessEffect12(45, "effect\ring_white.tga", 31), ProcessEffect12(25, "effect\ring_white.tga", 31)
1872 | follow; @0: sound "effect\EF_BeginSpell.wav", ProcessEffect12(45, "effect\ring_white.tga", 42), ProcessEffect12(25, "effect\ring_white.tga", 42)
1876 | follow; @0: sound "effect\EF_BeginSpell.wav", ProcessEffect12(45, "effect\ring_white.tga", 43), ProcessEffect12(25, "effect\ring_white.tga", 43)
1902 | follow; @0: sound "effect\EF_BeginSpell.wav", ProcessEffect12(45, "effect\new_abr_mother\abr_mother.tga", 0), ProcessEffect12(25, "effect\new_abr_mother\abr_mother.tga", 0)
1918 | follow; @0: sound "effect\EF_BeginSpell.wav", ProcessEffect12(45, "effect\new_d_cannon\ABR_DUAL_CANNON.tga", 0), ProcessEffect12(25, "effect\new_d_cannon\ABR_DUAL_CANNON.tga", 0)
1923 | follow; @0: sound "effect\EF_BeginSpell.wav" -100, ProcessEffect12(45, "effect\ring_red.tga", 44), ProcessEffect12(25, "effect\ring_red.tga", 44)
1938 | follow; @0: sound "effect\EF_BeginSpell.wav", ProcessEffect12(45, "effect\new_battle_w\ABR_BATTLE_WARIOR.tga", 0), ProcessEffect12(25, "effect\new_battle_w\ABR_BATTLE_WARIOR.tga", 0)
1959 | follow; @0: sound "effect\EF_BeginSpell.wav", ProcessEffect12(45, "effect\pneumaticusprocella\pneumaticusprocella_cast\ring_yellow.tga", 0), ProcessEffect12(25, "effect\pneumaticusprocella\pneumaticusprocella_cast\ring_yellow.tga", 0)
1963 | follow; @0: sound "effect\EF_BeginSpell.wav", ProcessEffect12(45, "effect\ring_white.tga", 45), ProcessEffect12(25, "effect\ring_white.tga", 45)
1986 | follow; @0: sound "effect\EF_BeginSpell.wav", ProcessEffect12(45, "effect\ring_white.tga", 46), ProcessEffect12(25, "effect\ring_white.tga", 46)
1998 | follow; @0: sound "effect\EF_BeginSpell.wav", ProcessEffect12(45, "effect\ring_white.tga", 47), ProcessEffect12(25, "effect\ring_white.tga", 47)
2240 | follow; @0: sound "effect\EF_BeginSpell.wav", ProcessEffect12(45, "effect\ring_white.tga", 48), ProcessEffect12(25, "effect\ring_white.tga", 48)
2249 | follow; @0: sound "effect\EF_BeginSpell.wav", ProcessEffect12(45, "effect\ring_white.tga", 49), ProcessEffect12(25, "effect\ring_white.tga", 49)
2255 | follow; @0: sound "effect\EF_BeginSpell.wav", ProcessEffect12(45, "effect\ring_white.tga", 50), ProcessEffect12(25, "effect\ring_white.tga", 50)
2367 | follow; @0: sound "effect\EF_BeginSpell.wav", ProcessEffect12(45, "effect\ring_yellow.tga", 0), ProcessEffect12(25, "effect\ring_yellow.tga", 0)
1910 | follow; @0: sound "effect\EF_BeginSpell.wav", ProcessEffect12(45, "effect\new_abr_infinity\ring_infinty.tga", 0), ProcessEffect12(25, "effect\new_abr_infinity\ring_infinty.tga", 0)
1418 | follow; @0: sound "effect\EF_BeginSpell.wav", ProcessEffect12(45, "effect\new_comet\new_comet_cast_ring\ring_rainbow.tga", 20)
1932 | follow; @0: sound "effect\EF_BeginSpell.wav" -100, ProcessEffect12(90, "effect\new_pramen\ring_blue.tga", 5)
1449 | follow; @0: sound "effect\EF_BeginSpell.wav", ProcessEffect54("effect\new_jackfrost\ring_ice.tga", 2)
1664 | follow; @0: sound "effect\EF_BeginSpell.wav", ProcessEffect54("effect\ring_yellow.tga", 33)
2338 | follow; @0: ProcessEffect2338("effect\the_one_fighter_rises\the_one_fighter_rises\the_ring_00.tga")
2369 | @0: lsound "effect\EF_BeginSpell.wav"; ProcessEffect805(25, "effect\ring_white.tga", 0), ProcessEffect805(45, "effect\ring_white.tga", 0)
503 | follow; @0: sound "effect\T_캐스팅.wav"; @145: sound "effect\T_영혼.wav" -50; ProcessEffect503("effect\whitelight.tga"), ProcessSoulLink(0)
518 | @30: follow, sound "effect\wizard_fire_pillar_b.wav"; x4 ProcessEffect518("effect\whitelight.tga", 0)
547 | @10: follow, sound "effect\T_바람마법.wav"; ProcessEffect547("effect\270바람.tga")
555 | @0: follow, sound "effect\T_에너지방출.wav"; ProcessEffect551(1)
572 | @10: follow, sound "effect\T_따듯한마법.wav"; ProcessEffect543("effect\white02.bmp", 3)
584 | @5: follow, sound "effect\풀버스터.wav"; ProcessHBloodLust(8)
630 | @0: follow, sound "effect\그림자베기.wav"; ProcessHBloodLust(15)
632 | @0: follow, sound "effect\안개베기.wav"; ProcessHBloodLust(17)
633 | @0: follow, sound "effect\일섬.wav"; ProcessHBloodLust(18)
637 | @10: follow, sound "effect\데스페라도.wav"; ProcessHBloodLust(20)
643 | @20: follow, sound "effect\래피드샤워.wav"; ProcessHBloodLust(26)
644 | @0: follow, sound "effect\매지컬블릿.wav"; ProcessHBloodLust(27)
648 | @25: follow, lsound "effect\트리플액션.wav"; ProcessHBloodLust(30)
797 | @0: lsound "effect\wl_siennaexecrate.wav"; ProcessHBloodLust(60)
610 | @0: follow, sound "_heal_effect.wav"; ProcessEffect348("effect\success.bmp", 3)
611 | @0: follow, sound "caramel_die.wav"; ProcessEffect348("effect\failed.bmp", 3)
623 | @28: follow, sound "effect\피어싱샷.wav"; x4 {ProcessEffect439(20); ProcessEffect439(21)}
624 | @1: follow, sound "effect\t_바람방출.wav"; ProcessEffect624("effect\270바람.tga")
724 | @1: follow, sound "effect\wl_siennaexecrate.wav"; ProcessEffect119(8)
723 | follow; @0: sound "hundred.wav"; ProcessEffect267(12)
726 | @10: follow, sound "effect\t_에너지방출.wav"; ProcessEffect726("effect\freeze_a.bmp"), ProcessEffect726B("", 1)
753 | @1: sound "effect\샤프슈팅.wav"; ProcessEffect331("effect\white02.bmp", 1), ProcessEffect435("effect\storm2.tga", 8)
781 | @5: follow, sound "effect\MAGNETICFIELD.wav"; ProcessEffect781(0, 0), ProcessEffect781(0, 180)
794 | @0: lsound "effect\INFRAREDSCAN.wav"; ProcessEffect794(0, 0), ProcessEffect794(0, 1)
802 | @6: lsound "effect\wl_whiteimprison.wav"; ProcessEffect374("effect\alpha_down.tga", 20), ProcessEffect374("effect\alpha_down.tga", 21)
807 | @0: follow, sound "effect\EF_Bash.wav"; @35: sound "effect\rog_intimidate.wav"; x20 ProcessEffect227(3)
810 | @25: sound "effect\triangle.wav"; x10 ProcessEffect227(4)
825 | @1: lsound "effect\dimension.wav"; ProcessEffect307("effect\cloud11.tga", 13), ProcessEffect242("effect\구체15.bmp", 4), ProcessEffect822(0)
830 | @1: lsound "effect\EF_BeginSpell.wav"; ProcessWBubble830(45, "", 1), ProcessWBubble830(25, "", 0)
882 | @10: follow, sound "effect\LG_EXEEDBREAK.wav"; x40 ProcessEffect882("effect\alpha_center.tga", 0, 0)
909 | @10: follow, sound "effect\LG_BANDING.wav"; x40 ProcessEffect882("effect\alpha_center.tga", 2, 0)
910 | @10: follow, sound "effect\LG_INSPIRATION.wav"; x40 ProcessEffect882("effect\alpha_center.tga", 3, 0)
908 | @0: follow; x40 ProcessEffect882("effect\alpha_center.tga", 1, 0)
894 | @3: follow; ProcessEffect365("effect\explosive_1_128.bmp", 0, 4)
905 | @3: follow; ProcessEffect365("effect\explosive_1_128.bmp", 0, 10)
906 | @3: follow, sound "effect\프레셔.wav"; @25: follow, sound "effect\LG_SHIELDPRESS.wav"; ProcessEffect365B("effect\shield.bmp", 0), ProcessEffect365("effect\explosive_1_128.bmp", -28, 0)
930 | @3: follow, sound "effect\프레셔.wav"; @22: follow, sound "effect\S바레티르스피어.wav"; ProcessEffect365B("유저인터페이스\item\스피어.bmp", 4), ProcessEffect365B("유저인터페이스\item\파이크.bmp", 4), ProcessEffect365B("유저인터페이스\item\궁그닐.bmp", 4), ProcessEffect365("effect\explosive_1_128.bmp", -28, 0)
944 | @1: lsound "effect\매직 크래쉬.wav"; ProcessEffect857("effect\stone_part.bmp", 0)
676 | ProcessEffect348("effect\blast_mine##clock.bmp", 4); @10: follow, sound "effect\EF_DecAgility.wav"
495 | @1/11/21/31: follow, sound "effect\복호격.wav"; x4 {ProcessEffect495("effect\shield.bmp", 5.0, 0); ProcessEffect495("effect\sword.bmp", 9.0, 0)}
869 | @1/11/21/31: follow, sound "effect\복호격.wav"; x2 {ProcessEffect495("effect\melody_a.bmp", 6.0, 1); ProcessEffect495("effect\melody_b.bmp", 6.0, 1)}
770 | @1/11/21/31: follow, sound "effect\복호격.wav"; ProcessEffect495("유저인터페이스\item\루드라의활.bmp", 5.0, 0); ProcessEffect495("유저인터페이스\item\아트로스의흉기.bmp", 5.0, 0); ProcessEffect495("유저인터페이스\item\모닝스타.bmp", 5.0, 0); ProcessEffect495("유저인터페이스\item\바스타드소드.bmp", 5.0, 0); ProcessEffect495("유저인터페이스\item\글레이브.bmp", 5.0, 0); ProcessEffect495("유저인터페이스\item\블레이드휩.bmp", 5.0, 0); ProcessEffect495("유저인터페이스\item\드래곤슬레이어.bmp", 5.0, 0); ProcessEffect495("유저인터페이스\item\배틀액스.bmp", 5.0, 0)
820 | @1/11/21/31: follow, sound "effect\복호격.wav"; ProcessEffect495("유저인터페이스\item\갈색반지.bmp", 5.0, 1); ProcessEffect495("유저인터페이스\item\금반지.bmp", 5.0, 1); ProcessEffect495("유저인터페이스\item\금방울.bmp", 5.0, 1); ProcessEffect495("유저인터페이스\item\꽃반지.bmp", 5.0, 1); ProcessEffect495("유저인터페이스\item\낡은펜던트.bmp", 5.0, 1); ProcessEffect495("유저인터페이스\item\눈구슬반지.bmp", 5.0, 1); ProcessEffect495("유저인터페이스\item\상자.bmp", 4.0, 1); ProcessEffect495("유저인터페이스\item\수제초콜렛.bmp", 5.0, 1)
627 | @21: follow, sound "effect\디스암.wav"; ProcessEffect495("유저인터페이스\item\골드룩스.bmp", 5.0, 0); ProcessEffect495("유저인터페이스\item\더개리슨.bmp", 5.0, 0); ProcessEffect495("유저인터페이스\item\더블샷건.bmp", 5.0, 0); ProcessEffect495("유저인터페이스\item\더스크.bmp", 5.0, 0)
553 | @5: follow, lsound "effect\T_날라차기.wav" 0; @20: follow, lsound "effect\T_날라차기.wav" -15; @35: follow, lsound "effect\T_날라차기.wav" -30; @50: follow, lsound "effect\T_날라차기.wav" -45; @65: follow, lsound "effect\T_날라차기.wav" -50; ProcessEffect553("effect\270바람.tga", 0), ProcessEffect553("effect\270바람.tga", 1)
1206 | @5: follow, lsound "effect\T_날라차기.wav" 0; @20: follow, lsound "effect\T_날라차기.wav" -15; @35: follow, lsound "effect\T_날라차기.wav" -30; @50: follow, lsound "effect\T_날라차기.wav" -45; @65: follow, lsound "effect\T_날라차기.wav" -50; ProcessEffect553("effect\270바람.tga", 4), ProcessEffect553("effect\270바람.tga", 5)
769 | @5: follow, lsound "effect\T_날라차기.wav" 0; @20: follow, lsound "effect\T_날라차기.wav" -15; @35: follow, lsound "effect\T_날라차기.wav" -30; @50: follow, lsound "effect\T_날라차기.wav" -45; @65: follow, lsound "effect\T_날라차기.wav" -50
771 | @1: lsound "effect\assasin_enchantpoison.wav", lsound "effect\EF_PoisonAttack.wav"
776 | @45: lsound "effect\데스페라도.wav"
1132 | @0: follow, sound "effect\mon_금강불괴.wav"
590 | @15: ProcessEffect590(0), ProcessEffect590(45)
618 | ProcessEffect618(); ProcessEffect366("effect\alpha_center.tga", 0, 2), ProcessEffect366("effect\alpha_center.tga", 1, 2)
628 | @0: follow, sound "effect\더스트샷.wav"; ProcessEffect366("effect\alpha_center.tga", 0, 5), ProcessEffect366("effect\alpha_center.tga", 1, 5), ProcessEffect366("effect\alpha_center.tga", 2, 5), ProcessEffect366("effect\alpha_center.tga", 3, 5), ProcessEffect366("effect\alpha_center.tga", 4, 5), ProcessEffect366("effect\alpha_center.tga", 5, 5)
885 | @5: follow, sound "effect\mon_맹룡과강.wav"; ProcessEffect366("effect\alpha_center.tga", 0, 6), ProcessEffect366("effect\alpha_center.tga", 1, 6), ProcessEffect366("effect\alpha_center.tga", 2, 6), ProcessEffect366("effect\alpha_center.tga", 3, 6), ProcessEffect366("effect\alpha_center.tga", 4, 6), ProcessEffect366("effect\alpha_center.tga", 5, 6), ProcessEffect366("effect\alpha_center.tga", 6, 6), ProcessEffect366("effect\alpha_center.tga", 7, 6)
651 | ProcessEffect650B("effect\mjin2.tga", 2), ProcessEffect650B("effect\mjin.tga", 3); ProcessEffect651("effect\mpa3.tga", 2, 0), ProcessEffect651("effect\mpa3.tga", 4, 0), ProcessEffect651("effect\mpa3.tga", 6, 0), ProcessEffect651("effect\mpa3.tga", 8, 0), ProcessEffect651("effect\mpa3.tga", 10, 0), ProcessEffect651("effect\mpa3.tga", 12, 0), ProcessEffect651("effect\mpa3.tga", 14, 0), ProcessEffect651("effect\mpa3.tga", 16, 0), ProcessEffect651("effect\mpa3.tga", 18, 0), ProcessEffect651("effect\mpa3.tga", 20, 0)
695 | ProcessEffect650B("effect\glow04.bmp", 5); ProcessEffect651("effect\mpa3.tga", 2, 2), ProcessEffect651("effect\mpa3.tga", 4, 2), ProcessEffect651("effect\mpa3.tga", 6, 2), ProcessEffect651("effect\mpa3.tga", 8, 2), ProcessEffect651("effect\mpa3.tga", 10, 2), ProcessEffect651("effect\mpa3.tga", 12, 2), ProcessEffect651("effect\mpa3.tga", 14, 2), ProcessEffect651("effect\mpa3.tga", 16, 2), ProcessEffect651("effect\mpa3.tga", 18, 2), ProcessEffect651("effect\mpa3.tga", 20, 2)
711 | ProcessEffect557(0, 10, 10); x2 ProcessFreezingCircle(6)
803 | ProcessEffect467("", 1, 0), ProcessEffect467("", 31, 0), ProcessEffect467("", 61, 0), ProcessEffect467("", 91, 0), ProcessEffect467("", 121, 0), ProcessEffect467("", 151, 0), ProcessEffect467("", 181, 0), ProcessEffect467("", 211, 0), ProcessEffect467("", 241, 0), ProcessEffect467("", 271, 0)
808 | ProcessEffect467("", 1, 2), ProcessEffect467("", 31, 2), ProcessEffect467("", 61, 2), ProcessEffect467("", 91, 2), ProcessEffect467("", 121, 2)
1150 | x30 ProcessEffect411B("effect\whitelight.tga", 1); ProcessEffect411("effect\peong1.tga", 0, 1), ProcessEffect411("effect\peong2.tga", 0, 1), ProcessEffect411("effect\peong3.tga", 0, 1), ProcessEffect411("effect\peong2.tga", 0, 1), ProcessEffect411("effect\peong1.tga", 90, 1), ProcessEffect411("effect\peong2.tga", 90, 1), ProcessEffect411("effect\peong3.tga", 90, 1), ProcessEffect411("effect\peong2.tga", 90, 1), ProcessEffect411("effect\peong1.tga", 180, 1), ProcessEffect411("effect\peong2.tga", 180, 1), ProcessEffect411("effect\peong3.tga", 180, 1), ProcessEffect411("effect\peong2.tga", 180, 1), ProcessEffect411("effect\peong1.tga", 270, 1), ProcessEffect411("effect\peong2.tga", 270, 1), ProcessEffect411("effect\peong3.tga", 270, 1), ProcessEffect411("effect\peong2.tga", 270, 1)
754 | ProcessEffect754(); -> ProcessGlassWall754("effect\alpha_down.tga", 0)
756 | -> ProcessEffect756()
920 | -> ProcessEffect920()


# The master's look
493 | ProcessEffect493(); @0..80 even: flag 0x1, colour 255 0 255; @0..80 odd: colour 255 255 255
496 | ProcessBlackMaximizePowerSwordBic("effect\a01.bmp"); @10..30 even: flag 0x1, colour 250 250 250; @10..30 odd: colour 255 255 255
782 | ProcessBlackMaximizePowerSwordBic("effect\성체강복.tga"); @10..30 even: flag 0x1, colour 250 250 0; @10..30 odd: colour 255 255 255
500 | @0..30: flag 0x8; @0..30 even: flag 0x1, colour 0 0 255; @0..30 odd: colour 255 255 255
538 | @0..30: flag 0x8; @0..30 even: flag 0x1, colour 0 255 0; @0..30 odd: colour 255 255 255
768 | @0..30: flag 0x8; @0..30 even: flag 0x1, colour 255 0 255; @0..30 odd: colour 255 255 255
521 | @10..50: flag 0x8; @10..50 even: flag 0x1, colour 255 0 0; @10..50 odd: colour 255 255 255
502 | @0: follow, sound "effect\EF_BeginSpell.wav"; @0..140: flag 0x8; @0..140 even: flag 0x1, colour 250 250 100; @0..140 odd: colour 255 255 255
505 | @0: sound "effect\priest_suffragium.wav"; @10..35 even: flag 0x1, colour 250 250 100; @10..35 odd: colour 255 255 255
599 | @5: sound "effect\EF_BeginSpell.wav"; @5..25 even: flag 0x1, colour 250 250 100; @5..25 odd: colour 255 255 255
777 | @0..60: flag 0x8; @0..60 even: flag 0x1, colour 155 155 255; @0..60 odd: colour 255 255 255; ProcessIncAgility456(2)
779 | @0..60: flag 0x8; @0..60 even: flag 0x1, colour 155 155 255; @0..60 odd: colour 255 255 255; ProcessIncAgility456(3)
1209 | @0..60: flag 0x8; @0..60 even: flag 0x1, colour 155 155 255; @0..60 odd: colour 50 50 50
786 | @10..90 even: flag 0x1, colour 250 250 250; @10..90 odd: colour 255 255 255; ProcessEffect119(5), ProcessEffect348("effect\target3.bmp", 21)
791 | @0: lsound "ice_titan_attack.wav"; @6..40: flag 0x8; @6..40 even: flag 0x1, colour 0 0 255; @6..40 odd: colour 255 255 255; ProcessEffect791(0), ProcessEffect791(0), ProcessEffect791(0)
928 | @6..40: flag 0x8; @6..40 even: flag 0x1, colour 0 0 255; @6..40 odd: colour 255 255 255; ProcessEffect791(0), ProcessEffect791(0), ProcessEffect791(0)
799 | @6: lsound "effect\wl_stasis.wav"; @6..40 even: flag 0x1, colour 0 0 255; @6..40 odd: colour 255 255 255; ProcessEffect365("effect\thunder_ball_0001.bmp", -10, 3), ProcessEffect365("effect\thunder_ball_0002.bmp", -14, 3), ProcessEffect365("effect\thunder_ball_0003.bmp", -18, 3), ProcessEffect365("effect\thunder_ball_0004.bmp", -22, 3), ProcessEffect365("effect\thunder_ball_0005.bmp", -26, 3), ProcessEffect365("effect\thunder_ball_0006.bmp", -30, 3)
832 | @4..52 even: flag 0x8, flag 0x1, colour 5 5 255; @4..52 odd: colour 255 255 255; ProcessEffect832("effect\ring_white.tga", 0)
943 | @4..52 even: flag 0x8, flag 0x1, colour 55 255 55; @4..52 odd: colour 255 255 255; ProcessEffect832("effect\ring_white.tga", 1)
847 | @4..90 even: flag 0x1, colour 255 89 182; @4..90 odd: colour 255 255 255; ProcessEffect847(1)
848 | @4..90 even: flag 0x1, colour 182 89 255; @4..90 odd: colour 255 255 255; ProcessEffect847(2)
864 | @4..90 even: flag 0x1, colour 182 89 255; @4..90 odd: colour 255 255 255; ProcessEffect847(2), ProcessEffect813(6)
720 | @20: follow, sound "effect\기공포.wav"; @0..10: flag 0x1, colour 205 205 0; ProcessSonicWave(1)
733 | @20: follow, sound "effect\기공포.wav"; @0..10: flag 0x1, colour 155 155 255; ProcessSonicWave(1)
1082 | @20: follow, sound "effect\기공포.wav"; @0..10: flag 0x1, colour 0 255 0; ProcessSonicWave(2)
750 | @10..40 even: flag 0x1; @10..40: colour 155 155 255; @0: sound "effect\ac_concentration.wav"; -> str
886 | code; ProcessEffect223("effect\ring_blue.tga", 3); @0..30: flag 0x1, flag 0x8, colour 0 0 255
936 | code; ProcessEffect223("effect\ring_red.tga", 4); @0..30: flag 0x1, flag 0x8, colour 255 0 0
937 | code; ProcessEffect223("effect\ring_yellow.tga", 4); @0..30: flag 0x1, flag 0x8, colour 255 255 0
938 | code; ProcessEffect223("effect\ring_brown.tga", 4); @0..30: flag 0x1, flag 0x8, colour 80 40 0
2373 | code; ProcessEffect223("effect\ring_black.tga", 4); @0..30: flag 0x1, flag 0x8, colour 255 0 0
1545 | code; @0..30: flag 0x1, flag 0x8, colour 0 0 255
934 | ProcessEffect223("effect\ring_white.tga", 4); @10..34 mod4<2: flag 0x1, flag 0x8
1207 | ProcessEffect383(1); @50..80: flag 0x8, code
1208 | ProcessEffect383(2); @50..80: flag 0x8, code
1065 | flag 0x1; colour 255 255 255
1131 | code; flag 0x1; colour 255 255 255
963 | colour 105 105 105
1037 | colour 251 200 4
1148 | colour 220 150 0
512 | x4 {ProcessEffect439(10); ProcessEffect439(11)}; @44: quake, follow, sound "effect\연주붕격.wav"; @20..100: flag 0x8, colour 255 255 150
835 | x4 {ProcessEffect439(10); ProcessEffect439(11)}; @44: quake; @20..100: flag 0x8, colour 255 255 150
1003, 542, 1420, 544, 1398, 548, 549, 540, 550, 655, 656, 667, 890 | code
625 | @mod4<1: code
626 | @mod4<1: code
543 | code; ProcessEffect543("effect\white02.bmp", 1)
907 | @26: follow, sound "effect\LG_PINPOINTATTACK.wav"; @mod4<2: flag 0x2; x4 {ProcessEffect495("effect\shield.bmp", 5.0, 7); ProcessEffect495("effect\sword.bmp", 9.0, 7)}
823 | flag 0x100000
1072 | @0: follow, sound "effect\T_회피2.wav"; @11..: code
1224 | @5: follow, sound "effect\mon_침투경.wav"; code
501, 775, 1195 | @0: follow, sound "effect\EF_BeginSpell.wav"; code
1365 | @5: follow, sound "effect\T_회오리차기.wav"; @0..47: turn 30
805 | @0: lsound "effect\EF_BeginSpell.wav"; @mod5<2: flag 0x1; code; ProcessEffect805(25, "effect\ring_white.tga", 0), ProcessEffect805(45, "effect\ring_white.tga", 0)
812 | code; ProcessEffect119(6)
602 | @20: follow, sound "effect\ef_hit6.wav"; @21..: code; @21.. even: colour 250 50 50; @21.. odd: colour 255 255 255

# The scene
537 | @5: quake; ProcessFireWall("effect\ring_black.tga", 33)
563 | @0..99 mod5<1: quake
666 | @0: follow, sound "effect\earth_quake.wav"; ProcessHBloodLust(31); @0/35/70: quake
804, 970, 971, 972, 973 | @0/40/80: quake; ProcessWizardMeteo(4); x7 ProcessEffect804("effect\ring_red.tga", 10)
605, 653, 654, 1004, 1602-1606, 1448, 828, 1568, 1575, 1569, 1584, 1594 | code
1709 | follow; @0: sound "effect\EF_BeginSpell.wav"; code
652 | @0: follow, sound "effect\EF_hit2.wav"; code
601 | ProcessEffect601()
622 | ProcessEffect622()
1051 | ProcessEffect1051()
1286 | code; ProcessMusic(45, "", 3, 3.0), ProcessMusic(45, "", 3, 3.0), ProcessMusic(45, "", 3, 8.0), ProcessMusic(45, "", 3, 8.0)
1122 | code; ProcessEffect757("effect\emp shock.tga", 0)
889 | @5: follow, sound "effect\mon_맹룡과강.wav"; code
621 | @0: follow, sound "effect\풍인.wav"; code
2288 | -> ProcessIncAgility2288(1, "effect\status_effect\C_rate_Up.bmp")
2289 | -> ProcessIncAgility2288(0, "effect\status_effect\C_rate_Down.bmp")
2290 | -> ProcessIncAgility2288(1, "effect\status_effect\H_plus_Up.bmp")
2291 | -> ProcessIncAgility2288(0, "effect\status_effect\H_plus_Down.bmp")
2292 | -> ProcessIncAgility2288(1, "effect\status_effect\Mres_Up.bmp")
2293 | -> ProcessIncAgility2288(0, "effect\status_effect\Mres_Down.bmp")
2294 | -> ProcessIncAgility2288(1, "effect\status_effect\P_atk_Up.bmp")
2295 | -> ProcessIncAgility2288(0, "effect\status_effect\P_atk_Down.bmp")
2296 | -> ProcessIncAgility2288(1, "effect\status_effect\Res_Up.bmp")
2297 | -> ProcessIncAgility2288(0, "effect\status_effect\Res_Down.bmp")
2298 | -> ProcessIncAgility2288(1, "effect\status_effect\S_matk_Up.bmp")
2299 | -> ProcessIncAgility2288(0, "effect\status_effect\S_matk_Down.bmp")
2300 | -> ProcessIncAgility2288(1, "effect\status_effect\P_atk_S_matk_Up.bmp")
)rows";

} // namespace launcher_case_text

const char* CLauncherCaseTable::RowText(Table table)
{
    switch (table)
    {
    case kMain:
        return launcher_case_text::kMainRows;
    case kLow:
        return launcher_case_text::kLowRows;
    default:
        return launcher_case_text::kHighRows;
    }
}
