#pragma once

#include "base/named_enum.h"

namespace ember {

// The countries by the service's country code. A member's name is also the name of its flag.
// clang-format off
EMBER_NAMED_ENUM(CountryID,
    NONE = 0, Ghana = 1, Gabon = 2, Guyana = 3, Gambia = 4, Guatemala = 5, Grenada = 6, Greece = 7,
    Guinea = 8, GuineaBissau = 9, Namibia = 10, Nauru = 11, Nigeria = 12, SouthSudan = 13, SouthAfrica = 14,
    Netherlands = 15, Nepal = 16, Norway = 17, NewZealand = 18, Niger = 19, Nicaragua = 20, SouthKorea = 21,
    Denmark = 22, Dominica = 23, DominicanRepublic = 24, Germany = 25, TimorLeste = 26, Laos = 27,
    Liberia = 28, Latvia = 29, Russian = 30, Lebanon = 31, Lesotho = 32, Romania = 33, Luxembourg = 34,
    Rwanda = 35, Libya = 36, Lithuania = 37, Liechtenstein = 38, Madagascar = 39, MarshallIslands = 40,
    Malawi = 41, Malaysia = 42, Mali = 43, Mexico = 44, Monaco = 45, Morocco = 46, Mauritius = 47,
    Mauritania = 48, Mozambique = 49, Montenegro = 50, Moldova = 51, Maldives = 52, Malta = 53,
    Mongolia = 54, UnitedStates = 55, Myanmar = 56, Micronesia = 57, Vanuatu = 58, Bahrain = 59,
    Barbados = 60, HolySee = 61, Bahamas = 62, Bangladesh = 63, Benin = 64, Venezuela = 65, VietNam = 66,
    Belgium = 67, Belarus = 68, Belize = 69, BosniaAndHerzegovina = 70, Botswana = 71, Bolivia = 72,
    Burundi = 73, BurkinaFaso = 74, Bhutan = 75, NorthMacedonia = 76, Bulgaria = 77, Brazil = 78,
    BruneiDarussalam = 79, Samoa = 80, SaudiArabia = 81, SanMarino = 82, SaoTomeAndPrincipe = 83,
    Senegal = 84, Serbia = 85, Seychelles = 86, SaintLucia = 87, SaintVincentAndtheGrenadines = 88,
    SaintKittsAndNevis = 89, Somalia = 90, SolomonIslands = 91, Sudan = 92, Suriname = 93, SriLanka = 94,
    Sweden = 95, Switzerland = 96, Spain = 97, Slovakia = 98, Slovenia = 99, SyrianArabRepublic = 100,
    SierraLeone = 101, Singapore = 102, UnitedArabEmirates = 103, Armenia = 104, Argentina = 105,
    Iceland = 106, Haiti = 107, Ireland = 108, Azerbaijan = 109, Afghanistan = 110, Andorra = 111,
    Albania = 112, Algeria = 113, Angolav = 114, AntiguaandBarbuda = 115, Eritrea = 116, Eswatini = 117,
    Estonia = 118, Ecuador = 119, Ethiopia = 120, ElSalvador = 121, UnitedKingdom = 122, Yemen = 123,
    Oman = 124, Australia = 125, Austria = 126, Honduras = 127, Jordan = 128, Uganda = 129, Uruguay = 130,
    Uzbekistan = 131, Ukraine = 132, Iraq = 133, Iran = 134, Israel = 135, Egypt = 136, Italy = 137,
    India = 138, Indonesia = 139, Japan = 140, Jamaica = 141, Zambia = 142, EquatorialGuinea = 143,
    NorthKorea = 144, Georgia = 145, China = 146, CentralAfricanRepublic = 147, Djibouti = 148,
    Zimbabwe = 149, Chad = 150, Czechia = 151, Chile = 152, Cameroon = 153, CaboVerde = 154,
    Kazakhstan = 155, Qatar = 156, Cambodia = 157, Canada = 158, Kenya = 159, Comoros = 160,
    CostaRica = 161, IvoryCoast = 162, Colombia = 163, Congo = 164, DRCongo = 165, Cuba = 166, Kuwait = 167,
    Croatia = 168, Kyrgyzstan = 169, Kiribati = 170, Cyprus = 171, Taiwan = 172, Tajikistan = 173,
    Tanzania = 174, Thailand = 175, Turkey = 176, Togo = 177, Tonga = 178, Turkmenistan = 179, Tuvalu = 180,
    Tunisia = 181, TrinidadAndTobago = 182, Panama = 183, Paraguay = 184, Pakistan = 185,
    PapuaNewGuinea = 186, Palau = 187, Palestine = 188, Peru = 189, Portugal = 190, Poland = 191,
    France = 192, Fiji = 193, Finland = 194, Philippines = 195, Hungary = 196)
// clang-format on

}  // namespace ember
