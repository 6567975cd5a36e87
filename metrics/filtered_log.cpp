#include "metrics/filtered_log.h"

#include <bit>
#include <cmath>
#include <cstdint>

// How the fast logarithm works, and why its bound holds.
//
// t = 2^k m with m in [sqrt(1/2), sqrt(2)) up to a double's rounding: k
// read off the bits of t rounded to double, m = t 2^-k (exact). m lies in
// one of 256 buckets of width 1/128 (above 1) or 1/256 (below): c is the
// bucket's end nearest 1, so that
// c = 1 exactly for the buckets next to 1, and
//     ln t = k ln 2 + ln c + ln(1 + r),   r = (m - c) / c,
// |r| < 2^-7 (1 + 2^-52) (the bucket is read off the double, which may lie
// across a bucket's end from m by a rounding); below, |r| < 2^-7 stands for
// that, every bound having room to spare.
// - m - c is exact (c / 2 <= m <= 2 c: Sterbenz), and r is formed as
//   (m - c) * (1 / c), 1 / c rounded once: |r' - r| < 2^-63 |r|, which
//   moves ln(1 + r) by less than 2^-62.9 |r|.
// - ln(1 + r) = r - r^2 / 2 + r^3 P(r): r - r r / 2 in extended (errors
//   below 2^-64 r^2 + 2^-64 |r|); r^3 P(r) in double from r rounded to
//   double, P the series to r^6 / 9: with |r| < 2^-7, its roundings stay
//   below 2^-50 |r|^3 < 2^-64 |r| and its truncation, r^10 / 10, below
//   2^-66 |r|.
// - ln 2 = kLn2Alto + kLn2Bajo, the first with 57 bits, so k kLn2Alto is
//   exact for |k| < 128; k kLn2Bajo errs below 2^-121 |k|.
// - ln c is the table's two parts to about 2^-117 (the table below, worked out
//   to 60 digits); exactly 0 where c = 1.
// - the four sums in extended each round by at most 2^-64 of their result:
//   k kLn2Alto + ln c by 2^-64 (|k| + |ln c|), the last by 2^-64 |A|,
//   the others by less than 2^-64 |r| each.
// Together (ln c's and ln 2's parts below 2^-100 (|k| + |ln c|)):
//     |A - ln t| < 2^-64 (|k| + |ln c| + |A|) + 2^-61.4 |r|.
// logl (the x87 fyl2x, or fyl2xp1 near 1, each within 1 ulp, with ln 2
// rounded to 64 bits) is within 2^-62 |ln t| of ln t. The bound taken,
//     E = 2^-60 (|k| + |ln c|) + 2^-59 (|r| + |A|),
// is at least four times the sum of both in every term, which also covers
// the rounding of |A| - E and |A| + E themselves (2^-64 |A| each).
//
// Near t = 1 (k = 0, c = 1) every term is a multiple of |r| ~ |ln t|: the
// filter decides those arguments as well as any other, about 96% of them.

namespace {

struct TLogaritmoTabla {
    long double alto;
    double bajo;
};

constexpr long double kLn2Alto = 0x162E42FEFA39EF3p-57L;  // 57 bits: k * kLn2Alto is exact for |k| < 128
constexpr long double kLn2Bajo = 0xAF278ECE600FCBDBp-122L;
// ln c for c = 1 + i / 128, i = 0..127: the high part to 64 bits, the rest as a double.
constexpr TLogaritmoTabla kLogArriba[128] = {
    {0.0L, 0.0},
    {0xFF015358833C47E2p-71L, -0x1.12df8dc47afa6p-73},
    {0xFE054587E01F1E7Dp-70L, -0x1.258b2c8542a92p-75},
    {0xBDC8D83EAD88D549p-69L, 0x1.fd531c5af0077p-72},
    {0xFC14D873C1980268p-69L, -0x1.c0fb0e10dd605p-72},
    {0x9CF43DCFF5EAFD48p-68L, 0x1.5b202ab914e47p-73},
    {0xBBA2C7B196E7E232p-68L, -0x1.61abc236b4fa7p-70},
    {0xDA16EB88CB8DF614p-68L, 0x1.a298fb3ed9ba5p-70},
    {0xF85186008B15330Cp-68L, -0x1.9b47488a66876p-72},
    {0x8B29B7751BD70743p-67L, 0x1.2e0b9ee992f23p-71},
    {0x9A0EBCB0DE8E8495p-67L, -0x1.9f227becbb22cp-70},
    {0xA8D839F830C1FB49p-67L, 0x1.e39a1a8be4561p-70},
    {0xB78694572B5A5CDFp-67L, 0x1.266e7b466d903p-70},
    {0xC61A2EB18CD907ADp-67L, 0x1.96854cbdb5687p-69},
    {0xD49369D256AB1B28p-67L, 0x1.7a4553875498fp-69},
    {0xE2F2A47ADE3A18AFp-67L, -0x1.3d020fd3c9d13p-69},
    {0xF1383B7157972F4Fp-67L, 0x1.50fffc3fd3c2bp-69},
    {0xFF64898EDF55D551p-67L, 0x1.ca333f2649c78p-69},
    {0x86BBF3E68472CB35p-66L, -0x1.11d0b7e7aa2e4p-68},
    {0x8DB956A97B3D0148p-66L, 0x1.811a3966b9cfdp-69},
    {0x94AA97C0FFA91A60p-66L, 0x1.771c407dbe9a2p-69},
    {0x9B8FE100F47BA1DEp-66L, 0x1.b2d8abc627f2fp-68},
    {0xA2695B665BE8F33Fp-66L, -0x1.84d5e0f03c3e7p-68},
    {0xA9372F1D0DA1BD17p-66L, 0x1.0075b8f2c669bp-69},
    {0xAFF983853C9E9E44p-66L, -0x1.83bebf1bdb88ap-68},
    {0xB6B07F38CE90E46Bp-66L, -0x1.71347668bc872p-68},
    {0xBD5C481086C848DFp-66L, 0x1.b596b50304032p-70},
    {0xC3FD032906488481p-66L, 0x1.202fb932ef5a5p-76},
    {0xCA92D4E7A2B5A3B2p-66L, 0x1.307538b896762p-71},
    {0xD11DE0FF15AB18CAp-66L, -0x1.1dc9f0acce7b0p-68},
    {0xD79E4A7405FF96C6p-66L, 0x1.cc0326f99eb97p-68},
    {0xDE1433A16C66B150p-66L, -0x1.8c5dbc7855878p-69},
    {0xE47FBE3CD4D10D61p-66L, 0x1.7607bcbfee689p-69},
    {0xEAE10B5A7DDC8ADDp-66L, -0x1.de5340d95ff1ep-68},
    {0xF1383B7157972F4Fp-66L, 0x1.50fffc3fd3c2bp-68},
    {0xF7856E5EE2C9B291p-66L, -0x1.c86af23df37acp-69},
    {0xFDC8C36AF1F1546Bp-66L, -0x1.5732790d65a6cp-68},
    {0x82012CA5A68206D7p-65L, 0x1.3de85afdd2bc9p-69},
    {0x851927139C871AFCp-65L, -0x1.810bfcf1fe78fp-67},
    {0x882C5FCD7256A8C5p-65L, -0x1.7d52cd338c1ebp-72},
    {0x8B3AE55D5D30701Dp-65L, -0x1.9c15477c8e8fcp-69},
    {0x8E44C60B4CCFD7DEp-65L, 0x1.a39d500e3bbc3p-68},
    {0x914A0FDE7BCB2D12p-65L, 0x1.429ed3aea197ap-69},
    {0x944AD09EF4351AF6p-65L, -0x1.6d9f607df8d3ap-67},
    {0x974715D708E984E1p-65L, 0x1.992350a10367ap-67},
    {0x9A3EECD4C3EAA6B2p-65L, 0x1.59d3fb73043ddp-68},
    {0x9D3262AB4A2F4E39p-65L, 0x1.e6b9ae81a11bfp-67},
    {0xA0218434353F1DE8p-65L, 0x1.824fbe98c94c3p-67},
    {0xA30C5E10E2F613E8p-65L, 0x1.6f66f6678e688p-67},
    {0xA5F2FCABBBC506DAp-65L, 0x1.93293edfb0c8fp-67},
    {0xA8D56C396FC1684Ep-65L, 0x1.27ac19f55e312p-67},
    {0xABB3B8BA2AD362A5p-65L, -0x1.524d7c99f42ffp-68},
    {0xAE8DEDFAC04E5284p-65L, 0x1.b1c1ee3ff08adp-67},
    {0xB1641795CE3CA97Bp-65L, 0x1.ebe454c03945dp-67},
    {0xB43640F4D8A57622p-65L, 0x1.5f080a71c34b2p-69},
    {0xB70475515D0F1C61p-65L, -0x1.8d9ce51d07a20p-67},
    {0xB9CEBFB5DE8034E7p-65L, 0x1.2629fd69f7bcbp-69},
    {0xBC952AFEEA3D13E1p-65L, -0x1.44b700b094bf5p-67},
    {0xBF57C1DC157E1B26p-65L, -0x1.8b43096b57de4p-67},
    {0xC2168ED0F458BA4Ap-65L, -0x1.3ae687b989977p-68},
    {0xC4D19C360A12D5ADp-65L, 0x1.c620440f055b4p-68},
    {0xC788F439B3163BF1p-65L, -0x1.12c552cf2eb34p-67},
    {0xCA3CA0E108B7D5D2p-65L, 0x1.9ba28fa20dd5dp-67},
    {0xCCECAC08BF04565Dp-65L, 0x1.25dd88f0637efp-67},
    {0xCF991F65FCC25F96p-65L, -0x1.2e513217f5bbdp-67},
    {0xD24204872DD85160p-65L, -0x1.aca478a58b69bp-69},
    {0xD4E764D4D0424C6Ap-65L, 0x1.09fea5e4a86bep-67},
    {0xD78949923BC3588Ap-65L, -0x1.8f76bd447afe8p-67},
    {0xDA27BBDE647B1466p-65L, -0x1.12551671e1c43p-70},
    {0xDCC2C4B49887DACCp-65L, 0x1.f629f11de1cf8p-67},
    {0xDF5A6CED38DBDFBCp-65L, 0x1.874deaef06b26p-68},
    {0xE1EEBD3E6D6A6B9Ep-65L, -0x1.87d690acb24fap-67},
    {0xE47FBE3CD4D10D61p-65L, 0x1.7607bcbfee689p-68},
    {0xE70D785C2F9F5BDCp-65L, -0x1.6a1aa97b316c7p-69},
    {0xE997F3F0075EAB0Fp-65L, -0x1.37341417240bap-70},
    {0xEC1F392C5179F283p-65L, -0x1.d48ba26d7778bp-67},
    {0xEEA350260E2505F7p-65L, 0x1.89a927476e1ffp-68},
    {0xF12440D3E36130E6p-65L, -0x1.385d355adce4fp-69},
    {0xF3A2130EB43C3F1Cp-65L, -0x1.2e4861a25c898p-69},
    {0xF61CCE92346600BBp-65L, -0x1.88d606563480ap-69},
    {0xF8947AFD7837659Bp-65L, -0x1.be27767185146p-69},
    {0xFB091FD38145630Ap-65L, 0x1.5b0f2db341486p-68},
    {0xFD7AC47BC798F6CDp-65L, 0x1.f67c9d50d7f63p-67},
    {0xFFE97042BFA4C2ADp-65L, -0x1.05f9366f286ddp-67},
    {0x812A952D2E87F635p-64L, -0x1.cb51408c001ccp-68},
    {0x825EFCED49369330p-64L, -0x1.9f7fba6c412b2p-68},
    {0x8391F2E0E6FA0273p-64L, -0x1.0d38eddd22a93p-66},
    {0x84C37A7AB9A905C9p-64L, -0x1.2b5805e01fc7fp-72},
    {0x85F39721295415B5p-64L, -0x1.da11330800cb2p-67},
    {0x87224C2E8E645FB7p-64L, 0x1.5cbbd2d2c7c69p-66},
    {0x884F9CF16A64B7EFp-64L, 0x1.f64d85bc8c5f2p-68},
    {0x897B8CAC9F7DE298p-64L, 0x1.2319c7d0d4b45p-69},
    {0x8AA61E97A6AF4D4Cp-64L, 0x1.e67472cbc5015p-66},
    {0x8BCF55DEC4CD05FEp-64L, 0x1.839be81f4b86bp-67},
    {0x8CF735A33E4B7663p-64L, -0x1.a11443f10c2a9p-68},
    {0x8E1DC0FB89E125E5p-64L, -0x1.60e264087440ep-66},
    {0x8F42FAF3820681EFp-64L, 0x1.8b34be7c78d7dp-66},
    {0x9066E68C955B6C9Bp-64L, -0x1.f85e114809ed8p-66},
    {0x918986BDF5FA1417p-64L, -0x1.c978dd35b7eb7p-69},
    {0x92AADE74C7BE59E0p-64L, 0x1.0eb6b440f3884p-67},
    {0x93CAF0944D88D75Cp-64L, -0x1.f03091a5e3802p-67},
    {0x94E9BFF615845643p-64L, -0x1.949a2d19824a3p-68},
    {0x96074F6A24745DCCp-64L, -0x1.58f391758676bp-67},
    {0x9723A1B720134203p-64L, -0x1.7bcf2dbbca9dbp-66},
    {0x983EB99A7885F0FEp-64L, -0x1.4debc15324c84p-66},
    {0x995899C890EB8990p-64L, 0x1.55ad9ec8b5834p-67},
    {0x9A7144ECE70E98B7p-64L, 0x1.725b10b9c9d5dp-66},
    {0x9B88BDAA3A3DAE2Fp-64L, -0x1.7edbdd9103707p-68},
    {0x9C9F069AB150CD4Ep-64L, 0x1.10980db7c61c8p-67},
    {0x9DB4224FFFE1157Cp-64L, 0x1.dbd830b26cd07p-66},
    {0x9EC813538AB7D520p-64L, 0x1.098f42b49e7b6p-67},
    {0x9FDADC268B7A12DAp-64L, 0x1.d3aa0b957779bp-66},
    {0xA0EC7F4233957323p-64L, 0x1.2f30bd1805de5p-67},
    {0xA1FCFF17CE733BD4p-64L, -0x1.b08c93e23cd25p-66},
    {0xA30C5E10E2F613E8p-64L, 0x1.6f66f6678e688p-66},
    {0xA41A9E8F5446FB9Fp-64L, -0x1.42e899fc05ed4p-66},
    {0xA527C2ED81F5D811p-64L, 0x1.efd1e9bb0db19p-67},
    {0xA633CD7E6771CD8Bp-64L, 0x1.1d9ba630dfb0dp-66},
    {0xA73EC08DBADD84E6p-64L, -0x1.ecf5374f54479p-66},
    {0xA8489E600B435A5Ep-64L, 0x1.674b616ad87b5p-66},
    {0xA9516932DE2D5774p-64L, -0x1.06ea1d49a1456p-66},
    {0xAA59233CCCA4BD49p-64L, -0x1.57ae9784fa1a6p-66},
    {0xAB5FCEAD9F9CCA09p-64L, -0x1.cef464e01a632p-68},
    {0xAC656DAE6BCC4985p-64L, -0x1.a1b44d9ee9eacp-66},
    {0xAD6A0261ACF967D9p-64L, 0x1.3554be0473502p-66},
    {0xAE6D8EE360BB2468p-64L, -0x1.2387451ef9d42p-66},
    {0xAF70154920B3AB87p-64L, -0x1.3ed405b7bf043p-66},
    {0xB07197A23C46C654p-64L, -0x1.bb52fa589aabdp-68},
};
// ln c for c = 1/2 + (j + 1) / 256, j = 0..127.
constexpr TLogaritmoTabla kLogAbajo[128] = {
    {-0xAF74155120C9011Cp-64L, -0x1.9b48d7b98c1cfp-70},
    {-0xAD7A02E1B24EFD32p-64L, 0x1.4fbcd8135b25ap-67},
    {-0xAB83D135DC633301p-64L, -0x1.ff9981eea40bcp-66},
    {-0xA991713433C2B999p-64L, 0x1.d16d4567acbeap-66},
    {-0xA7A2D41AD270C9D7p-64L, -0x1.24d88e0a9da21p-66},
    {-0xA5B7EB7CB860FB89p-64L, 0x1.4256757c84e48p-66},
    {-0xA3D0A93F45169A4Bp-64L, 0x1.f29ac153ddcfdp-66},
    {-0xA1ECFF97C91E267Bp-64L, -0x1.6fdf5c11cb2fcp-69},
    {-0xA00CE1092E5498C3p-64L, -0x1.9e1e7168c3345p-66},
    {-0x9E304061B5FDA919p-64L, -0x1.8301ec3db6fc1p-67},
    {-0x9C5710B8CBB73A43p-64L, 0x1.76aad348ae798p-66},
    {-0x9A81456CEC642E10p-64L, 0x1.ab6065515c34ap-68},
    {-0x98AED221A03458B6p-64L, -0x1.d2f89321647b3p-68},
    {-0x96DFAABD86FA1647p-64L, 0x1.07b9dc10dac74p-66},
    {-0x9513C36876083696p-64L, 0x1.86877d2bb7d00p-69},
    {-0x934B1089A6DC93C2p-64L, 0x1.0522624fd558fp-67},
    {-0x918586C5F5E4BF02p-64L, 0x1.91b79984b96d1p-66},
    {-0x8FC31AFE30B2C6DFp-64L, 0x1.93fd03a605a89p-66},
    {-0x8E03C24D7300395Ap-64L, 0x1.089478ccc76e2p-66},
    {-0x8C47720791E53314p-64L, 0x1.0754b9afa8077p-66},
    {-0x8A8E1FB794B09134p-64L, -0x1.75b146dd0b9e4p-67},
    {-0x88D7C11E3AD53CDCp-64L, -0x1.11888d383db6fp-67},
    {-0x87244C308E670A66p-64L, -0x1.e005d06dbfa8fp-72},
    {-0x8573B71682A7D21Bp-64L, 0x1.de060763e547fp-68},
    {-0x83C5F8299E2B4091p-64L, -0x1.07b7d7f47ddb4p-67},
    {-0x821B05F3B01D6774p-64L, -0x1.86ac61fbf1751p-71},
    {-0x8072D72D903D588Cp-64L, 0x1.d8b93d8e3cf00p-66},
    {-0xFD9AC57BD244217Fp-65L, 0x1.c3e9b6cb69cfbp-67},
    {-0xFA553F7018C966F3p-65L, 0x1.21fd6ae9792adp-67},
    {-0xF7150AB5A09F27F4p-65L, -0x1.691c0943503b0p-67},
    {-0xF3DA161EED6B9AB0p-65L, 0x1.4dcaf421cb067p-67},
    {-0xF0A450D139366CA7p-65L, 0x1.cc8a4dfb804dep-72},
    {-0xED73AA4264B0ADE9p-65L, -0x1.3e473d2ccf90ap-67},
    {-0xEA481236F7D35BB0p-65L, 0x1.6589857f29268p-69},
    {-0xE72178C0323A1A0Fp-65L, -0x1.8270b29f38ecdp-68},
    {-0xE3FFCE3A2AA64922p-65L, -0x1.f56db28da4d63p-68},
    {-0xE0E30349FD1CEC80p-65L, -0x1.ffa38600aae89p-67},
    {-0xDDCB08DC0717D85Cp-65L, 0x1.7eb3326f0f7afp-70},
    {-0xDAB7D02231484A93p-65L, 0x1.a4f7ccd644075p-67},
    {-0xD7A94A92466E833Bp-65L, 0x1.49dd1160bcc46p-67},
    {-0xD49F69E456CF1B79p-65L, -0x1.7d4ef4b901b9ap-67},
    {-0xD19A201127D3C645p-65L, -0x1.fe75e7d47731dp-67},
    {-0xCE995F50AF69D862p-65L, 0x1.0d0c0b079e529p-69},
    {-0xCB9D1A189AB56E76p-65L, -0x1.6bf4983e38603p-68},
    {-0xC8A5431ADFB44CA5p-65L, -0x1.a2339f069d78dp-67},
    {-0xC5B1CD44596FA51Ep-65L, -0x1.a18fb8f9f9ef2p-69},
    {-0xC2C2ABBB6E5FD56Fp-65L, -0x1.999bbc4eac971p-68},
    {-0xBFD7D1DEC0A8DF6Fp-65L, -0x1.bf6d4cb1225e6p-68},
    {-0xBCF13343E7D9EC7Dp-65L, -0x1.77e8bbc0dd9d8p-68},
    {-0xBA0EC3B633DD8B09p-65L, -0x1.277182cac166ap-67},
    {-0xB730773578CB90B3p-65L, 0x1.07bba4f2e6505p-67},
    {-0xB45641F4E350A0D3p-65L, -0x1.3ab75d005e19dp-68},
    {-0xB1801859D56249DCp-65L, -0x1.8ce51fff9947ap-69},
    {-0xAEADEEFACAF97D35p-65L, -0x1.f75b9a23aec4fp-67},
    {-0xABDFBA9E468FD6F7p-65L, 0x1.1a2bf116c6328p-70},
    {-0xA9157039C51EBE71p-65L, 0x1.fa6ce29a5e577p-67},
    {-0xA64F04F0B961DF77p-65L, 0x1.b0ad8a3d2ea3ep-69},
    {-0xA38C6E138E20D832p-65L, 0x1.2cfacea444502p-70},
    {-0xA0CDA11EAF46390Ep-65L, 0x1.136f1f631b9c9p-67},
    {-0x9E1293B9998C1DAAp-65L, -0x1.6c0d7ab89cea1p-67},
    {-0x9B5B3BB5F088B767p-65L, 0x1.3c3a20e1636a1p-68},
    {-0x98A78F0E9AE71D85p-65L, -0x1.66f61a3c2383cp-68},
    {-0x95F783E6E49A9CFAp-65L, -0x1.294013cfbc18dp-67},
    {-0x934B1089A6DC93C2p-65L, 0x1.0522624fd558fp-68},
    {-0x90A22B6875C6A1F8p-65L, 0x1.45b945167d8dep-67},
    {-0x8DFCCB1AD35CA6EDp-65L, -0x1.451ef6db772bdp-67},
    {-0x8B5AE65D67DB9ACEp-65L, 0x1.0b5d2fdb2b4e9p-70},
    {-0x88BC74113F23DEF2p-65L, 0x1.8e97c071a42fcp-67},
    {-0x86216B3B0B17188Bp-65L, -0x1.63ceae88f720fp-69},
    {-0x8389C3026AC3139Bp-65L, -0x1.8b76a7489c3e8p-67},
    {-0x80F572B1363487BAp-65L, 0x1.485e949970c54p-70},
    {-0xFCC8E3659D9BCBEDp-66L, 0x1.af99067f5e725p-69},
    {-0xF7AD6F26E7FF2EF7p-66L, -0x1.53488e3dd7e5ap-68},
    {-0xF29877FF38809091p-66L, -0x1.d8107d0c1064ap-69},
    {-0xED89ED86A44A01AAp-66L, -0x1.1d49f96cb8831p-70},
    {-0xE881BF932AF3DAC1p-66L, 0x1.d6dbdb8e5de10p-69},
    {-0xE37FDE37807B84E3p-66L, -0x1.3a69d42dada1ep-68},
    {-0xDE8439C1DEC56877p-66L, -0x1.355f6a516d743p-68},
    {-0xD98EC2BADE71E539p-66L, -0x1.62a63cab596fcp-68},
    {-0xD49F69E456CF1B79p-66L, -0x1.7d4ef4b901b9ap-68},
    {-0xCFB6203844B3209Bp-66L, 0x1.79a7e8660431fp-69},
    {-0xCAD2D6E7B80BF914p-66L, -0x1.6283fdbd1e860p-69},
    {-0xC5F57F59C7F46156p-66L, 0x1.55d259a16ff50p-68},
    {-0xC11E0B2A8D1E0DDCp-66L, 0x1.967385f3c0b3ep-68},
    {-0xBC4C6C2A226399F0p-66L, 0x1.c2450c137fa57p-68},
    {-0xB780945BAB55DCE4p-66L, -0x1.a63de1e993a88p-69},
    {-0xB2BA75F46099CF8Bp-66L, -0x1.61e173bc8257dp-69},
    {-0xADFA035AA1ED8FDCp-66L, -0x1.49767e410316dp-70},
    {-0xA93F2F250DAC67D2p-66L, 0x1.a9682395bfd5bp-69},
    {-0xA489EC199DAB06F3p-66L, 0x1.58124c3c4d2fcp-68},
    {-0x9FDA2D2CC9465C4Fp-66L, -0x1.95cab2fa9aa8cp-73},
    {-0x9B2FE580AC80B17Dp-66L, -0x1.04696e512b2a2p-68},
    {-0x968B08643409CEB6p-66L, -0x1.97036941a8221p-68},
    {-0x91EB89524E100D24p-66L, 0x1.c0b0828eb4a60p-68},
    {-0x8D515BF11FB94F1Dp-66L, 0x1.de3b365defcd1p-68},
    {-0x88BC74113F23DEF2p-66L, 0x1.8e97c071a42fcp-68},
    {-0x842CC5ACF1D03445p-66L, -0x1.fecdfa819b961p-70},
    {-0xFF4489CEDEAB2CA7p-67L, 0x1.f4215f93936b7p-70},
    {-0xF639CC185088FE5Dp-67L, -0x1.019ba1fcb03ddp-69},
    {-0xED393B1C22351280p-67L, -0x1.fa71733018bebp-70},
    {-0xE442C00DE2591B47p-67L, -0x1.96ab34ce0bccdp-71},
    {-0xDB56446D6AD8DF00p-67L, 0x1.5fbb472967c67p-69},
    {-0xD273B2058DE1BD49p-67L, -0x1.1aefe0ded34c8p-69},
    {-0xC99AF2EACA4C4571p-67L, 0x1.50ae09996d7bbp-71},
    {-0xC0CBF17A071F80DDp-67L, 0x1.a40082257ae0dp-73},
    {-0xB8069857560707A3p-67L, -0x1.a99ded322fb09p-69},
    {-0xAF4AD26CBC8E5BE7p-67L, -0x1.d171711429fe2p-72},
    {-0xA6988AE903F562EDp-67L, -0x1.f42c7842cbd9dp-70},
    {-0x9DEFAD3E8F73217Bp-67L, 0x1.a24b1292e824dp-69},
    {-0x9550252238BD245Dp-67L, -0x1.1639682e04716p-69},
    {-0x8CB9DE8A32AB368Bp-67L, 0x1.60d9e9ab3d6ecp-69},
    {-0x842CC5ACF1D03445p-67L, -0x1.fecdfa819b961p-71},
    {-0xF7518E0035C3DD83p-68L, -0x1.81b62424c9e2ap-70},
    {-0xE65B9E6EED965C37p-68L, 0x1.f60a01dfa72a0p-72},
    {-0xD5779687D887E0D2p-68L, 0x1.58897a3ea46e8p-70},
    {-0xC4A550A4FD9A19A9p-68L, 0x1.05a267d770cebp-70},
    {-0xB3E4A796A5DAC208p-68L, -0x1.3e6505e603618p-71},
    {-0xA33576A16F1F4C64p-68L, -0x1.48405af641372p-70},
    {-0x9297997C68C1F4D7p-68L, -0x1.0db3d4dd423bdp-76},
    {-0x820AEC4F3A222381p-68L, 0x1.18714564eeec4p-70},
    {-0xE31E9760A5578C64p-69L, 0x1.853435ec338f3p-75},
    {-0xC24929464655F45Dp-69L, 0x1.2d0619fa66d71p-72},
    {-0xA195492CC06604E6p-69L, -0x1.28637fdf36d2cp-71},
    {-0x8102B2C49AC23A50p-69L, 0x1.b8bdf48c7088dp-71},
    {-0xC122451C45155105p-70L, 0x1.3a7b203d97ff5p-72},
    {-0x8080ABAC46F38946p-70L, -0x1.98b505f3b401fp-72},
    {-0x80402ACAC459ABF3p-71L, 0x1.9c7309c989321p-74},
    {0.0L, 0.0},
};

// The 52 bits after the leading one of sqrt(2) as a double, rounded up:
// doubles with those bits at or above it are halved into the lower range.
constexpr std::uint64_t kMantisaRaiz2 = 0x6A09E667F3BCDull;

// The bucket's c, 1 / c (rounded once, by the compiler) and ln c: the upper
// range's 128 buckets, then the lower range's.
struct TCubeta {
    long double c, inversa, logAlto;
    double logBajo;
};
struct TCubetas {
    TCubeta cubeta[256];
    constexpr TCubetas() : cubeta{}
    {
        for (int i = 0; i < 128; ++i) {
            const long double arriba = 1.0L + i / 128.0L, abajo = 0.5L + (i + 1) / 256.0L;
            cubeta[i] = {arriba, 1.0L / arriba, kLogArriba[i].alto, kLogArriba[i].bajo};
            cubeta[128 + i] = {abajo, 1.0L / abajo, kLogAbajo[i].alto, kLogAbajo[i].bajo};
        }
    }
};
constexpr TCubetas kCubetas;

// 2^-k for k = -64..64: m = t 2^-k exactly, from a table (building the number
// from its bits would make the next load wait for two stores).
struct TPotencias {
    long double p[129];
    constexpr TPotencias() : p{}
    {
        long double v = 1;
        for (int k = 0; k <= 64; ++k, v /= 2) p[64 + k] = v;
        v = 1;
        for (int k = 0; k <= 64; ++k, v *= 2) p[64 - k] = v;
    }
};
constexpr TPotencias kPotencias;

// A and its bound, or false when t is outside the range the bound covers.
inline bool Rapido(long double t, long double& a, long double& cota)
{
    if (!(t >= 0x1p-60L && t <= 0x1p60L)) return false;  // also NaN
    // The bucket from t rounded to double, read in a register: any bucket
    // near m's serves (m is exact whichever is taken, and r stays below
    // 2^-7 (1 + 2^-52)), and the extended number's own bits would be read
    // back from memory just after being stored, which stalls.
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(static_cast<double>(t));
    const std::uint64_t mantisa = bits & 0xFFFFFFFFFFFFFull;  // 52 bits after the leading one
    const bool abajo = mantisa >= kMantisaRaiz2;
    const int k = static_cast<int>(bits >> 52) - 1023 + abajo;
    const long double m = t * kPotencias.p[64 + k];  // in [sqrt(1/2), sqrt(2)), to a double's rounding
    // The 7 bits after the leading one: m in [1 + i/128, 1 + (i+1)/128), or
    // in [1/2 + i/256, 1/2 + (i+1)/256) below 1.
    const TCubeta& b = kCubetas.cubeta[(abajo ? 128 : 0) + static_cast<int>(mantisa >> 45)];
    const long double r = (m - b.c) * b.inversa;
    const double rd = static_cast<double>(r);
    // r^3 P(r), P(r) = 1/3 - r/4 + r^2/5 - r^3/6 + r^4/7 - r^5/8 + r^6/9,
    // by Estrin's scheme in double (one rounding a step: -ffp-contract=off
    // keeps them apart).
    const double r2 = rd * rd, r4 = r2 * r2;
    const double q0 = 1.0 / 3 - rd * (1.0 / 4), q1 = 1.0 / 5 - rd * (1.0 / 6), q2 = 1.0 / 7 - rd * (1.0 / 8);
    const double p = (q0 + r2 * q1) + r4 * (q2 + r2 * (1.0 / 9));
    const double cola = (r2 * rd) * p;
    const long double kl = static_cast<long double>(k);
    a = (kl * kLn2Alto + b.logAlto) + ((r - r * r / 2) + (static_cast<long double>(cola) + (kl * kLn2Bajo + b.logBajo)));
    cota = (fabsl(kl) + fabsl(b.logAlto)) * 0x1p-60L + (fabsl(r) + fabsl(a)) * 0x1p-59L;
    return true;
}

}  // namespace

double ModuloLogaritmoLlano(long double t) { return static_cast<double>(fabsl(logl(t))); }

double ModuloLogaritmo(long double t, bool* recurrio)
{
    long double a, cota;
    if (Rapido(t, a, cota)) {
        const long double m = fabsl(a);
        if (m > cota) {
            const double bajo = static_cast<double>(m - cota), alto = static_cast<double>(m + cota);
            if (bajo == alto) {
                if (recurrio) *recurrio = false;
                return bajo;
            }
        }
    }
    if (recurrio) *recurrio = true;
    return ModuloLogaritmoLlano(t);
}
