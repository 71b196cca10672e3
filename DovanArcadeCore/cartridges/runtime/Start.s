; What C cannot do: the entry point, the two interrupts, and reading from the switched banks. See Start.h.

        .module Start
        .globl  _main, s__INITIALIZER, s__INITIALIZED, l__INITIALIZER

SCY = 0x42
SCX = 0x43
STAT = 0x41
LYC = 0x45
DMA = 0x46
WY = 0x4A
KEY1 = 0x4D
HDMA5 = 0x55
BCPS = 0x68
OCPS = 0x6A
ROM_BANK = 0x2000
HIGH_RAM = 0xFF80
STACK_TOP = 0xE000
BAND_SIZE = 3
BANDS_SIZE = 4 * BAND_SIZE

_shadowObjects == 0xC000

        .area   _VECTORS (ABS)
        .org    0x38                    ; Empty ROM reads as "rst 0x38": a stray jump stops here.
        di
crash:  jr      crash
        .org    0x40
        jp      verticalBlank
        .org    0x48
        jp      bandEdge
        .org    0x100
        nop
        jp      start

        .area   _CODE
        .area   _HOME
        .area   _INITIALIZER
        .area   _GSINIT
initializeStatics:                      ; sdcc puts the code for functions' own statics here.
        .area   _GSFINAL
        ret

        .area   _DATA
isFrameReady:           .ds 1
_areColorsReady::       .ds 1
_shadowColors::         .ds 128
_panelTop::             .ds 1
_bands::                .ds BANDS_SIZE
_transferBank::         .ds 1
_transferLength::       .ds 1
shownBands:             .ds BANDS_SIZE
nextBand:               .ds 1
        .area   _INITIALIZED

        .area   _CODE
start:  di
        ld      sp, #STACK_TOP
        ld      hl, #_shadowObjects
1$:     xor     a
        ld      (hl+), a
        ld      a, h
        cp      #>STACK_TOP
        jr      nz, 1$
        ld      hl, #s__INITIALIZER
        ld      de, #s__INITIALIZED
        ld      bc, #l__INITIALIZER
        call    copy
        ld      hl, #sendObjects
        ld      de, #HIGH_RAM
        ld      bc, #sendObjectsEnd - sendObjects
        call    copy
        call    initializeStatics
        call    _main
        rst     0x38

; Copies bc bytes from hl to de.
copy:   ld      a, b
        or      c
        ret     z
        ld      a, (hl+)
        ld      (de), a
        inc     de
        dec     bc
        jr      copy

; Runs from high RAM, which is all the processor can reach while objects are being sent.
sendObjects:
        ld      a, #>_shadowObjects
        ldh     (DMA), a
        ld      a, #40
1$:     dec     a
        jr      nz, 1$
        ret
sendObjectsEnd:

; Sends 64 bytes from hl to the palette memory whose index register is c.
sendColors:
        ld      a, #0x80
        ldh     (c), a
        inc     c
        ld      b, #32
1$:     ld      a, (hl+)
        ldh     (c), a
        ld      a, (hl+)
        ldh     (c), a
        dec     b
        jr      nz, 1$
        ret

; Shows the frame that the game has finished. An unfinished one waits, so that the picture never tears.
verticalBlank:
        push    af
        push    bc
        push    de
        push    hl
        ld      hl, #isFrameReady
        bit     0, (hl)
        jr      z, 1$
        ld      (hl), #0
        call    HIGH_RAM
        ld      hl, #_areColorsReady
        bit     0, (hl)
        jr      z, 2$
        ld      (hl), #0
        ld      hl, #_shadowColors
        ld      c, #BCPS
        call    sendColors
        ld      c, #OCPS
        call    sendColors
2$:     ld      a, (_panelTop)
        ldh     (WY), a
        ld      hl, #_bands
        ld      de, #shownBands
        ld      bc, #BANDS_SIZE
        call    copy
1$:     xor     a
        call    enterBand
        pop     hl
        pop     de
        pop     bc
        pop     af
        reti

; Raised on a band's last line: the next band's scroll takes over once that line is drawn.
bandEdge:
        push    af
        push    bc
        push    hl
1$:     ldh     a, (STAT)
        and     #3
        jr      nz, 1$
        ld      a, (nextBand)
        call    enterBand
        pop     hl
        pop     bc
        pop     af
        reti

; Applies the band at byte offset a.
enterBand:
        ld      c, a
        ld      b, #0
        ld      hl, #shownBands
        add     hl, bc
        add     #BAND_SIZE
        ld      (nextBand), a
        ld      a, (hl+)
        ldh     (SCX), a
        ld      a, (hl+)
        ldh     (SCY), a
        ld      a, (hl)
        ldh     (LYC), a
        ret

_presentFrame::
        ld      hl, #isFrameReady
        di
        ld      (hl), #1
1$:     ei                              ; Takes effect after the halt has begun, so no interrupt is slept through.
        halt
        nop
        di
        bit     0, (hl)
        jr      nz, 1$
        reti

; The address comes in de, the value in a.
_writeVideo::
        ld      b, a
1$:     ei
        nop
        di
        ldh     a, (STAT)
        and     #2
        jr      nz, 1$
        ld      a, b
        ld      (de), a
        reti

_runTransfer::
        ld      a, (_transferBank)
        ld      (ROM_BANK), a
        ld      a, (_transferLength)
        ldh     (HDMA5), a
        nop
        ld      a, #1
        ld      (ROM_BANK), a
        ret

_useDoubleSpeed::
        ld      a, #1
        ldh     (KEY1), a
        stop
        nop
        ret
