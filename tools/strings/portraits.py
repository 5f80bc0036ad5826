"""Prose portraits of those born under each sign (SignPortrait), by language."""

PORTRAITS = {
    "en": [
        "    Aries' symbol is the Ram, but it also depicts Spring and its seeds "
        "bursting out of the ground, the first push of new life after winter. "
        "Those born under Aries are pioneers: quick, direct and full of energy, "
        "they love to begin things and to lead the way, and they meet every "
        "challenge head on. Their courage and enthusiasm carry others along, "
        "though their patience is short and their temper quick. Generous and "
        "honest, they forgive as fast as they flare up and rarely bear a grudge.",

        "    Taurus' symbol is the Bull, and its glyph, a circle crowned by a "
        "crescent, shows the head and horns of that strong and patient animal. "
        "Those born under Taurus are steady, practical and reliable; they build "
        "slowly but surely and keep what they have gained. They love comfort, "
        "good food, music and all beautiful things, and they are loyal and "
        "affectionate friends. Slow to anger, they can be very stubborn, and "
        "once provoked their fury is hard to calm.",

        "    Gemini's symbol is the Twins, two figures standing side by side, "
        "the image of the double nature of this sign. Those born under Gemini "
        "have quick minds and quicker tongues; curious about everything, they "
        "gather news, ideas and friends with ease and love to talk, write and "
        "travel. Lively, witty and youthful at any age, they adapt to any "
        "company. Yet their interest can scatter, and they may seem restless, "
        "changeable or hard to pin down.",

        "    Cancer's symbol is the Crab, which carries its home on its back and "
        "hides a soft heart under a hard shell. Those born under Cancer are "
        "sensitive, caring and protective; home, family and the past mean a "
        "great deal to them, and they forget nothing. Ruled by the Moon, their "
        "moods come and go like the tides. Shrewd and tenacious, they hold on "
        "to what they love, and behind their shyness are loyal and nurturing "
        "friends.",

        "    Leo's symbol is the Lion, king of the beasts, and its glyph recalls "
        "the lion's mane and tail. Those born under Leo are warm, generous and "
        "proud; they love to shine, to create and to be admired, and they give "
        "their heart fully to those they love. Natural leaders with a sense of "
        "drama, they organize and inspire others with ease. When their pride is "
        "hurt they can turn bossy or vain, but their good nature and loyalty "
        "soon win through again.",

        "    Virgo's symbol is the Virgin holding a sheaf of wheat, the image of "
        "the harvest and of purity. Those born under Virgo are modest, careful "
        "and hard-working; they notice every detail and love to bring order "
        "where there was none. Their minds are sharp and analytical, and they "
        "find real joy in being useful to others. Health, work and service "
        "matter a lot to them. They can worry too much and be too critical of "
        "themselves and of others.",

        "    Libra's symbol is the Scales, the only sign drawn as an object, "
        "which stands for balance, justice and harmony. Those born under Libra "
        "are charming, polite and sociable; they seek peace, beauty and "
        "fairness in all things and are at their best in partnership. They have "
        "good taste and a gift for diplomacy, and they see both sides of every "
        "question. That same gift can make them slow to decide, and they may "
        "give in just to keep the peace.",

        "    Scorpio's symbol is the Scorpion, but the sign is also pictured as "
        "the Eagle, which rises high above the earth, an image of the power to "
        "change. Those born under Scorpio are intense, passionate and "
        "determined; their feelings run deep, though they hide them behind a "
        "calm face. They see through people with ease and never give up once "
        "they have set their mind on something. Loyal to the end, they can be "
        "jealous and secretive, and they do not easily forget a hurt.",

        "    Sagittarius' symbol is the Archer, a centaur aiming his arrow at the "
        "stars, and its glyph is that arrow. Those born under Sagittarius are "
        "optimistic, open and freedom-loving; they long for travel, learning "
        "and adventure, and they look for the meaning of life. Honest and "
        "good-humored, they say what they think, sometimes without tact. They "
        "make cheerful companions and generous friends, but dislike routine "
        "and ties, and may promise more than they can keep.",

        "    Capricorn's symbol is the Goat climbing step by step to the "
        "mountain top; in older drawings it is a goat with a fish's tail. Those "
        "born under Capricorn are patient, practical and ambitious; they work "
        "hard, plan carefully and reach their goals through discipline and "
        "endurance. Reserved and serious in youth, they seem to grow younger "
        "with age and have a dry sense of humor. They respect tradition and "
        "duty, but can be too rigid or gloomy at times.",

        "    Aquarius' symbol is the Water Bearer pouring out the waters of "
        "knowledge for all; the two wavy lines of its glyph are those waters. "
        "Those born under Aquarius are friendly, independent and original; they "
        "care for mankind as a whole, love new ideas and inventions, and value "
        "freedom above all. Loyal friends, they can still seem cool and "
        "detached in love. Their thinking is often ahead of its time, and they "
        "turn stubborn when told what to do.",

        "    Pisces' symbol is two Fishes tied together and swimming in opposite "
        "directions, the image of a soul torn between the world and the dream. "
        "Those born under Pisces are gentle, sensitive and compassionate; they "
        "feel the pain of others as their own and give without counting. "
        "Imaginative and intuitive, they often have artistic or spiritual "
        "gifts. They need times of retreat, and may escape into dreams when the "
        "real world becomes too hard to bear.",
    ],
    "fr": [
        "    Le symbole du Bélier est le bélier, mais il évoque aussi le "
        "printemps et ses semences qui jaillissent de la terre. Les natifs du "
        "Bélier sont des pionniers : vifs, directs et pleins d'énergie, ils "
        "aiment entreprendre et montrer le chemin, et ils affrontent chaque "
        "défi de face. Leur courage et leur enthousiasme entraînent les autres, "
        "mais leur patience est courte et leur colère prompte. Généreux et "
        "francs, ils pardonnent aussi vite qu'ils s'emportent.",

        "    Le symbole du Taureau est le taureau, et son glyphe, un cercle "
        "surmonté d'un croissant, montre la tête et les cornes de cet animal "
        "fort et patient. Les natifs du Taureau sont calmes, pratiques et "
        "fiables ; ils bâtissent lentement mais sûrement et gardent ce qu'ils "
        "ont acquis. Ils aiment le confort, la bonne chère, la musique et les "
        "belles choses, et sont des amis fidèles et affectueux. Lents à se "
        "fâcher, ils peuvent être très têtus.",

        "    Le symbole des Gémeaux est celui des jumeaux, deux figures côte à "
        "côte, image de la double nature de ce signe. Les natifs des Gémeaux "
        "ont l'esprit vif et la parole facile ; curieux de tout, ils recueillent "
        "nouvelles, idées et amis sans effort et aiment parler, écrire et "
        "voyager. Spirituels et jeunes à tout âge, ils s'adaptent à toutes les "
        "compagnies. Mais leur intérêt se disperse, et ils peuvent paraître "
        "agités ou insaisissables.",

        "    Le symbole du Cancer est le crabe, qui porte sa maison sur son dos "
        "et cache un cœur tendre sous une carapace dure. Les natifs du Cancer "
        "sont sensibles, attentionnés et protecteurs ; le foyer, la famille et "
        "le passé comptent beaucoup pour eux. Gouvernés par la Lune, ils ont des "
        "humeurs qui vont et viennent comme les marées. Perspicaces et tenaces, "
        "ils s'accrochent à ce qu'ils aiment, et sous leur timidité se cachent "
        "des amis fidèles et dévoués.",

        "    Le symbole du Lion est le lion, roi des animaux, et son glyphe "
        "rappelle sa crinière et sa queue. Les natifs du Lion sont chaleureux, "
        "généreux et fiers ; ils aiment briller, créer et être admirés, et ils "
        "donnent tout leur cœur à ceux qu'ils aiment. Chefs nés, avec le sens "
        "du spectacle, ils organisent et inspirent les autres avec aisance. "
        "Blessés dans leur orgueil, ils deviennent autoritaires ou vaniteux, "
        "mais leur bon cœur reprend vite le dessus.",

        "    Le symbole de la Vierge est une jeune fille tenant une gerbe de "
        "blé, image de la moisson et de la pureté. Les natifs de la Vierge sont "
        "modestes, soigneux et travailleurs ; rien ne leur échappe et ils "
        "aiment mettre de l'ordre partout. Leur esprit est fin et analytique, "
        "et ils trouvent leur joie à se rendre utiles. La santé, le travail et "
        "le service comptent beaucoup pour eux. Ils s'inquiètent parfois trop "
        "et se montrent souvent trop critiques.",

        "    Le symbole de la Balance est une balance, seul signe représenté par "
        "un objet, qui évoque l'équilibre, la justice et l'harmonie. Les natifs "
        "de la Balance sont charmants, courtois et sociables ; ils recherchent "
        "la paix, la beauté et l'équité en toute chose et s'épanouissent à "
        "deux. Ils ont du goût et un don pour la diplomatie, et voient les deux "
        "côtés de chaque question. Ce même don les rend lents à décider.",

        "    Le symbole du Scorpion est le scorpion, mais le signe est aussi "
        "représenté par l'aigle, qui s'élève au-dessus de la terre, image du "
        "pouvoir de se transformer. Les natifs du Scorpion sont intenses, "
        "passionnés et déterminés ; leurs sentiments sont profonds, même s'ils "
        "les cachent derrière un visage calme. Ils percent à jour les gens et "
        "n'abandonnent jamais un but. Fidèles jusqu'au bout, ils peuvent être "
        "jaloux et secrets.",

        "    Le symbole du Sagittaire est l'archer, un centaure qui vise les "
        "étoiles, et son glyphe est la flèche. Les natifs du Sagittaire sont "
        "optimistes, ouverts et épris de liberté ; ils aiment les voyages, "
        "l'étude et l'aventure, et cherchent le sens de la vie. Honnêtes et de "
        "bonne humeur, ils disent ce qu'ils pensent, parfois sans tact. "
        "Compagnons joyeux et amis généreux, ils détestent la routine et les "
        "attaches.",

        "    Le symbole du Capricorne est la chèvre qui grimpe pas à pas "
        "jusqu'au sommet ; les anciens la dessinaient avec une queue de "
        "poisson. Les natifs du Capricorne sont patients, pratiques et "
        "ambitieux ; ils travaillent dur, planifient avec soin et atteignent "
        "leurs buts à force de discipline. Réservés et sérieux dans leur "
        "jeunesse, ils semblent rajeunir avec l'âge et ont un humour "
        "pince-sans-rire. Ils respectent la tradition et le devoir.",

        "    Le symbole du Verseau est le porteur d'eau qui verse à tous les "
        "eaux de la connaissance ; les deux lignes ondulées de son glyphe sont "
        "ces eaux. Les natifs du Verseau sont amicaux, indépendants et "
        "originaux ; ils se soucient de l'humanité tout entière, aiment les "
        "idées nouvelles et les inventions, et placent la liberté au-dessus de "
        "tout. Amis fidèles, ils peuvent pourtant paraître froids et distants "
        "en amour. Leur pensée est souvent en avance sur son temps, et ils "
        "deviennent têtus et contrariants dès qu'on leur dicte leur conduite.",

        "    Le symbole des Poissons est celui de deux poissons liés l'un à "
        "l'autre qui nagent en sens contraire, image d'une âme partagée entre "
        "le monde et le rêve. Les natifs des Poissons sont doux, sensibles et "
        "compatissants ; ils ressentent la peine des autres comme la leur et "
        "donnent sans compter. Imaginatifs et intuitifs, ils ont souvent des "
        "dons artistiques ou spirituels. Ils ont besoin de solitude et fuient "
        "parfois dans le rêve quand la réalité devient trop dure.",
    ],
    "es": [
        "    El símbolo de Aries es el Carnero, pero también representa la "
        "primavera y sus semillas que brotan de la tierra, el primer impulso de "
        "la vida nueva después del invierno. Los nacidos bajo Aries son "
        "pioneros: rápidos, directos y llenos de energía, les gusta empezar "
        "cosas y abrir camino, y afrontan cada desafío de frente. Su valor y su "
        "entusiasmo arrastran a los demás, aunque su paciencia es corta y su "
        "genio vivo. Generosos y sinceros, perdonan tan pronto como se enfadan "
        "y rara vez guardan rencor por mucho tiempo.",

        "    El símbolo de Tauro es el Toro, y su glifo, un círculo coronado por "
        "una media luna, muestra la cabeza y los cuernos de ese animal fuerte y "
        "paciente. Los nacidos bajo Tauro son tranquilos, prácticos y dignos de "
        "confianza; construyen despacio pero con seguridad y conservan lo que "
        "han ganado. Adoran la comodidad, la buena mesa, la música y todas las "
        "cosas bellas, y son amigos leales, cariñosos y generosos con los "
        "suyos. Tardan mucho en "
        "enfadarse, pero pueden ser muy tercos, y cuando por fin estallan, su "
        "furia es muy difícil de calmar.",

        "    El símbolo de Géminis es el de los Gemelos, dos figuras de pie una al "
        "lado de la otra, imagen de la doble naturaleza de este signo. Los "
        "nacidos bajo Géminis tienen la mente rápida y la palabra fácil; "
        "curiosos por todo, reúnen noticias, ideas y amigos con facilidad y les "
        "encanta hablar, escribir y viajar. Vivaces, ingeniosos y jóvenes a "
        "cualquier edad, se adaptan a toda compañía. Sin embargo, su interés se "
        "dispersa con facilidad y pueden parecer inquietos, cambiantes o "
        "difíciles de entender.",

        "    El símbolo de Cáncer es el Cangrejo, que lleva su casa a cuestas y "
        "esconde un corazón tierno bajo un caparazón duro. Los nacidos bajo "
        "Cáncer son sensibles, atentos y protectores; el hogar, la familia y el "
        "pasado significan mucho para ellos. Regidos por la Luna, sus estados "
        "de ánimo van y vienen como las mareas. Astutos y tenaces, se aferran a "
        "lo que aman, y tras su timidez hay amigos leales y entregados.",

        "    El símbolo de Leo es el León, rey de los animales, y su glifo "
        "recuerda su melena y su cola. Los nacidos bajo Leo son cálidos, "
        "generosos y orgullosos; les gusta brillar, crear y ser admirados, y "
        "entregan todo su corazón a quienes aman. Líderes natos con sentido del "
        "espectáculo, organizan e inspiran a los demás con facilidad. Cuando se "
        "hiere su orgullo pueden volverse mandones o vanidosos, pero su buen "
        "corazón pronto vuelve a imponerse.",

        "    El símbolo de Virgo es la Virgen con una gavilla de trigo en la "
        "mano, imagen de la cosecha y de la pureza. Los nacidos bajo Virgo son "
        "modestos, cuidadosos y trabajadores; nada se les escapa y les gusta "
        "poner orden en todo. Su mente es aguda y analítica, y encuentran "
        "alegría en ser útiles a los demás. La salud, el trabajo y el servicio "
        "son muy importantes para ellos. A veces se preocupan demasiado y son "
        "muy críticos.",

        "    El símbolo de Libra es la Balanza, el único signo representado por "
        "un objeto, que simboliza el equilibrio, la justicia y la armonía. Los "
        "nacidos bajo Libra son encantadores, corteses y sociables; buscan la "
        "paz, la belleza y la equidad en todo y se realizan en pareja. Tienen "
        "buen gusto y don para la diplomacia, y ven los dos lados de cada "
        "cuestión. Ese mismo don los hace lentos para decidir.",

        "    El símbolo de Escorpio es el Escorpión, pero el signo también se "
        "representa con el Águila, que se eleva sobre la tierra, imagen del "
        "poder de transformarse. Los nacidos bajo Escorpio son intensos, "
        "apasionados y decididos; sus sentimientos son profundos, aunque los "
        "ocultan tras un rostro sereno. Calan a las personas con facilidad y "
        "nunca abandonan una meta. Leales hasta el final, pueden ser celosos y "
        "reservados.",

        "    El símbolo de Sagitario es el Arquero, un centauro que apunta su "
        "flecha a las estrellas, y su glifo es esa flecha. Los nacidos bajo "
        "Sagitario son optimistas, abiertos y amantes de la libertad; les "
        "atraen los viajes, el estudio y la aventura, y buscan el sentido de la "
        "vida. Honestos y de buen humor, dicen lo que piensan, a veces sin "
        "tacto. Son compañeros alegres y amigos generosos, pero detestan la "
        "rutina y las ataduras.",

        "    El símbolo de Capricornio es la Cabra, que trepa paso a paso hasta "
        "la cima; los antiguos la dibujaban con cola de pez. Los nacidos bajo "
        "Capricornio son pacientes, prácticos y ambiciosos; trabajan duro, "
        "planifican con cuidado y alcanzan sus metas a fuerza de disciplina. "
        "Reservados y serios en su juventud, parecen rejuvenecer con los años "
        "y tienen un humor seco. Respetan la tradición y el deber, aunque a "
        "veces son rígidos.",

        "    El símbolo de Acuario es el Aguador, que derrama para todos las "
        "aguas del conocimiento; las dos líneas onduladas de su glifo son esas "
        "aguas. Los nacidos bajo Acuario son amistosos, independientes y "
        "originales; se preocupan por la humanidad entera, aman las ideas "
        "nuevas y los inventos, y valoran la libertad por encima de todo. "
        "Amigos leales, en el amor pueden parecer fríos y distantes. Su "
        "pensamiento suele adelantarse a su tiempo, y se vuelven tercos y "
        "rebeldes cuando se les dice lo que deben hacer.",

        "    El símbolo de Piscis representa dos Peces unidos que nadan en direcciones "
        "opuestas, imagen de un alma dividida entre el mundo y el sueño. Los "
        "nacidos bajo Piscis son dulces, sensibles y compasivos; sienten el "
        "dolor ajeno como propio y dan sin medida. Imaginativos e intuitivos, "
        "suelen tener dones artísticos o espirituales. Necesitan momentos de "
        "retiro y a veces se refugian en los sueños cuando la realidad se "
        "vuelve demasiado dura.",
    ],
}


def portrait(language, sign):
    return PORTRAITS[language][sign - 1]
