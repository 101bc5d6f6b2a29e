<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutBox</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Running on Qt %1</source>
        <translation>Fonctionne avec Qt %1</translation>
    </message>
    <message>
        <source>It leads the practitioner through the fitting of a Zarnu rigid contact lens, from the keratometry readings to the lens to order.</source>
        <translation>Il guide le praticien dans l&apos;adaptation d&apos;une lentille rigide Zarnu, des valeurs de kératométrie jusqu&apos;à la lentille à commander.</translation>
    </message>
    <message>
        <source>The reference photographs are renderings of a model of the tear layer under the lens, not photographs of patients.</source>
        <translation>Les photographies de référence sont des rendus d&apos;un modèle du film lacrymal sous la lentille, non des photographies de patients.</translation>
    </message>
    <message>
        <source>It keeps no records on disk and sends nothing anywhere: the record of a fitting stays in memory and leaves the program only when you copy or print it.</source>
        <translation>Il n&apos;enregistre rien sur le disque et n&apos;envoie rien : le compte rendu d&apos;une adaptation reste en mémoire et ne quitte le programme que si vous le copiez ou l&apos;imprimez.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
</context>
<context>
    <name>Checks</name>
    <message>
        <source>Specify the flat K</source>
        <translation>Indiquez le K plat</translation>
    </message>
    <message>
        <source>The flat K is not numeric</source>
        <translation>Le K plat n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>Specify the base curve</source>
        <translation>Indiquez le rayon de base</translation>
    </message>
    <message>
        <source>The base curve is not numeric</source>
        <translation>Le rayon de base n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>The K readings are too large to calculate a base curve.</source>
        <translation>Les valeurs K sont trop grandes pour calculer un rayon de base.</translation>
    </message>
    <message>
        <source>Consult your authorised Zarnu distributor</source>
        <translation>Consultez votre distributeur Zarnu agréé</translation>
    </message>
    <message>
        <source>Enter an over-refraction or 0 if there is none</source>
        <translation>Saisissez une sur-réfraction, ou 0 s&apos;il n&apos;y en a pas</translation>
    </message>
    <message>
        <source>The over-refraction is not numeric</source>
        <translation>La sur-réfraction n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>The trial lens power can no longer be read as a number. Enter the trial lens again in the central fit window.</source>
        <translation>La puissance de la lentille d&apos;essai ne peut plus être lue comme un nombre. Saisissez de nouveau la lentille d&apos;essai dans la fenêtre de l&apos;adaptation centrale.</translation>
    </message>
    <message>
        <source>Specify the power</source>
        <translation>Indiquez la puissance</translation>
    </message>
    <message>
        <source>The power is not numeric</source>
        <translation>La puissance n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>Specify the diameter</source>
        <translation>Indiquez le diamètre</translation>
    </message>
    <message>
        <source>The Diameter is not numeric</source>
        <translation>Le diamètre n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>Specify the periphery</source>
        <translation>Indiquez la levée de bord</translation>
    </message>
    <message>
        <source>The edge lift grade is off the scale, so no lens can be ordered. Assess the periphery again.</source>
        <translation>Le degré de levée de bord est hors de l&apos;échelle : aucune lentille ne peut être commandée. Évaluez de nouveau la périphérie.</translation>
    </message>
</context>
<context>
    <name>FilmPlot</name>
    <message>
        <source>Tear film along the horizontal and vertical meridians</source>
        <translation>Film lacrymal le long des méridiens horizontal et vertical</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>horizontal</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>vertical</translation>
    </message>
    <message>
        <source>looks dark</source>
        <translation>paraît sombre</translation>
    </message>
    <message>
        <source>left / top</source>
        <translation>gauche / haut</translation>
    </message>
    <message>
        <source>right / bottom</source>
        <translation>droite / bas</translation>
    </message>
    <message>
        <source>tear film, %1</source>
        <translation>film lacrymal, %1</translation>
    </message>
    <message>
        <source>mm from the lens centre</source>
        <translation>mm du centre de la lentille</translation>
    </message>
    <message>
        <source>mm from centre</source>
        <translation>mm du centre</translation>
    </message>
</context>
<context>
    <name>FitPhoto</name>
    <message>
        <source>A centred lens with a thin, even film of fluorescein under its centre and an even, moderately wide bright band around its edge.</source>
        <translation>Une lentille centrée avec un film de fluorescéine fin et régulier sous son centre et une bande claire régulière, moyennement large, autour du bord.</translation>
    </message>
    <message>
        <source>A dark lens centre, wider than the pupil, where the iris and pupil show through, ringed by broad bright pooling that is widest at the top.</source>
        <translation>Un centre de lentille sombre, plus large que la pupille, où l&apos;iris et la pupille transparaissent, entouré d&apos;une large accumulation claire, plus large en haut.</translation>
    </message>
    <message>
        <source>A large pool of fluorescein in the lens centre holding an air bubble with a bright rim, ringed by a dark band and then a thin bright band at the lens edge.</source>
        <translation>Une large accumulation de fluorescéine au centre de la lentille, contenant une bulle d&apos;air au bord clair, entourée d&apos;une bande sombre puis d&apos;une fine bande claire au bord.</translation>
    </message>
    <message>
        <source>Fluorescein in a broad vertical band through the lens centre, pooling at the bottom, with dark zones to the left and right near the edge where the lens bears along the horizontal meridian.</source>
        <translation>De la fluorescéine en une large bande verticale passant par le centre de la lentille, accumulée en bas, avec des zones sombres à gauche et à droite près du bord, là où la lentille porte le long du méridien horizontal.</translation>
    </message>
    <message>
        <source>The good fit&apos;s thin, even film of fluorescein under the lens centre, and only a thin bright line at the lens edge.</source>
        <translation>Le film de fluorescéine fin et régulier de la bonne adaptation sous le centre de la lentille, et seulement une fine ligne claire au bord.</translation>
    </message>
    <message>
        <source>The good fit&apos;s thin, even film of fluorescein under the lens centre, and a very wide bright band all around the lens edge.</source>
        <translation>Le film de fluorescéine fin et régulier de la bonne adaptation sous le centre de la lentille, et une très large bande claire tout autour du bord.</translation>
    </message>
</context>
<context>
    <name>FittingRecord</name>
    <message>
        <source>off the scale</source>
        <translation>hors de l&apos;échelle</translation>
    </message>
    <message>
        <source>%1: %2 mm</source>
        <translation>%1 : %2 mm</translation>
    </message>
    <message>
        <source>%1: %2 D, converted to %3 mm</source>
        <extracomment>A K reading typed in dioptres, and its radius.</extracomment>
        <translation>%1 : %2 D, converti en %3 mm</translation>
    </message>
    <message>
        <source>Flat K</source>
        <translation>K plat</translation>
    </message>
    <message>
        <source>Steep K</source>
        <translation>K serré</translation>
    </message>
    <message>
        <source>Proposed trial base curve: %1</source>
        <translation>Rayon de base d&apos;essai proposé : %1</translation>
    </message>
    <message>
        <source>Trial lens %1: B.C. %2, power %3, diameter %4, edge lift %5</source>
        <translation>Lentille d&apos;essai %1 : R.B. %2, puissance %3, diamètre %4, levée de bord %5</translation>
    </message>
    <message>
        <source>After blink, like the ideal fit photograph: %1</source>
        <translation>Après le clignement, comme sur la photographie de l&apos;adaptation idéale : %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Over-refraction %1 on %2: power %3</source>
        <extracomment>The over-refraction, the power it was added to, and the power after it.</extracomment>
        <translation>Sur-réfraction %1 sur %2 : puissance %3</translation>
    </message>
    <message>
        <source>Base curve</source>
        <translation>Rayon de base</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diamètre</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>Edge lift</source>
        <translation>Levée de bord</translation>
    </message>
    <message>
        <source>right eye (OD)</source>
        <translation>œil droit (OD)</translation>
    </message>
    <message>
        <source>left eye (OS)</source>
        <translation>œil gauche (OG)</translation>
    </message>
    <message>
        <source>Eye: right (OD)</source>
        <translation>Œil : droit (OD)</translation>
    </message>
    <message>
        <source>Eye: left (OS)</source>
        <translation>Œil : gauche (OG)</translation>
    </message>
    <message>
        <source>Eye: not stated</source>
        <translation>Œil : non précisé</translation>
    </message>
    <message>
        <source>B.C. %1, diameter %2, power %3, edge lift %4</source>
        <translation>R.B. %1, diamètre %2, puissance %3, levée de bord %4</translation>
    </message>
    <message>
        <source>Lens to order: %1</source>
        <translation>Lentille à commander : %1</translation>
    </message>
    <message>
        <source>Lens to order, %1: %2</source>
        <extracomment>%1 is the eye, &quot;left eye (OS)&quot;; %2 the lens&apos;s parameters.</extracomment>
        <translation>Lentille à commander, %1 : %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>PhotographMeanings</name>
    <message>
        <source>Is the fit flat centrally ?</source>
        <translation>Plate au centre ?</translation>
    </message>
    <message>
        <source>Refit with a trial lens %1 steeper. Suggested lens : B.C. %2</source>
        <translation>Refaire l&apos;essai avec une lentille %1 plus serrée. Lentille proposée : R.B. %2</translation>
    </message>
    <message>
        <source>Central fit like the &quot;flat centrally&quot; photograph: refit with a trial lens %1 steeper, B.C. %2</source>
        <translation>Adaptation centrale comme sur la photographie « plate au centre » : nouvel essai avec une lentille %1 plus serrée, R.B. %2</translation>
    </message>
    <message>
        <source>try %1 steeper</source>
        <translation>essayer %1 plus serré</translation>
    </message>
    <message>
        <source>Is the fit steep centrally ?</source>
        <translation>Serrée au centre ?</translation>
    </message>
    <message>
        <source>Refit with trial lens %1 flatter. Suggested lens : B.C. %2</source>
        <translation>Refaire l&apos;essai avec une lentille %1 plus plate. Lentille proposée : R.B. %2</translation>
    </message>
    <message>
        <source>Central fit like the &quot;steep centrally&quot; photograph: refit with a trial lens %1 flatter, B.C. %2</source>
        <translation>Adaptation centrale comme sur la photographie « serrée au centre » : nouvel essai avec une lentille %1 plus plate, R.B. %2</translation>
    </message>
    <message>
        <source>try %1 flatter</source>
        <translation>essayer %1 plus plat</translation>
    </message>
    <message>
        <source>Does this cornea require a back surface toric ?</source>
        <translation>Torique interne nécessaire ?</translation>
    </message>
    <message>
        <source>Zarnu fitting guide</source>
        <translation>Guide d&apos;adaptation Zarnu</translation>
    </message>
    <message>
        <source>Call consultant of your authorized Zarnu distributor</source>
        <translation>Appelez le conseiller de votre distributeur Zarnu agréé</translation>
    </message>
    <message>
        <source>Central fit like the &quot;back surface toric&quot; photograph: referred to the consultant of the authorized Zarnu distributor</source>
        <translation>Adaptation centrale comme sur la photographie « torique interne » : adressé au conseiller du distributeur Zarnu agréé</translation>
    </message>
    <message>
        <source>refer the case to the consultant of the Zarnu distributor</source>
        <translation>adresser le cas au conseiller du distributeur Zarnu</translation>
    </message>
    <message>
        <source>No central fit photograph chosen: referred to the consultant of the authorized Zarnu distributor</source>
        <translation>Aucune photographie de l&apos;adaptation centrale choisie : adressé au conseiller du distributeur Zarnu agréé</translation>
    </message>
    <message>
        <source>Good fit centrally tight peripherally</source>
        <translation>Centre bon, périphérie serrée</translation>
    </message>
    <message>
        <source>Zarnu Fitting guide</source>
        <translation>Guide d&apos;adaptation Zarnu</translation>
    </message>
    <message>
        <source>Order the lens with a increased edge lift</source>
        <translation>Commandez la lentille avec une levée de bord augmentée</translation>
    </message>
    <message>
        <source>Periphery like the &quot;tight peripherally&quot; photograph: edge lift increased one grade, to %1</source>
        <translation>Périphérie comme sur la photographie « serrée en périphérie » : levée de bord augmentée d&apos;un degré, à %1</translation>
    </message>
    <message>
        <source>order an increased edge lift</source>
        <translation>commander une levée de bord augmentée</translation>
    </message>
    <message>
        <source>Good fit centrally loose peripherally</source>
        <translation>Centre bon, périphérie lâche</translation>
    </message>
    <message>
        <source>Order the lens with a decreased edge lift</source>
        <translation>Commandez la lentille avec une levée de bord réduite</translation>
    </message>
    <message>
        <source>Periphery like the &quot;loose peripherally&quot; photograph: edge lift decreased one grade, to %1</source>
        <translation>Périphérie comme sur la photographie « lâche en périphérie » : levée de bord réduite d&apos;un degré, à %1</translation>
    </message>
    <message>
        <source>order a decreased edge lift</source>
        <translation>commander une levée de bord réduite</translation>
    </message>
    <message>
        <source>Good fit centrally and peripherally</source>
        <translation>Centre et périphérie bons</translation>
    </message>
    <message>
        <source>Periphery like the &quot;good fit&quot; photograph: edge lift kept, %1</source>
        <translation>Périphérie comme sur la photographie « bonne adaptation » : levée de bord conservée, %1</translation>
    </message>
    <message>
        <source>keep this lens</source>
        <translation>garder cette lentille</translation>
    </message>
    <message>
        <source>No periphery photograph chosen: edge lift kept, %1</source>
        <translation>Aucune photographie de la périphérie choisie : levée de bord conservée, %1</translation>
    </message>
</context>
<context>
    <name>PredictedFit</name>
    <message>
        <source>Looks like the photograph &quot;%1&quot;: the guide would %2.</source>
        <extracomment>%1 is the caption of a photograph&apos;s option, %2 what the guide would do.</extracomment>
        <translation>Ressemble à la photographie « %1 » — conduite du guide : %2.</translation>
    </message>
    <message>
        <source>%1 %2 is outside the model&apos;s range, %3 to %4.</source>
        <extracomment>%1 names the value (&quot;The base curve&quot;), %2 is it, %3 to %4 the model&apos;s range.</extracomment>
        <translation>%1 %2 est hors du domaine du modèle, %3 à %4.</translation>
    </message>
    <message>
        <source>%1 holds no number: %2.</source>
        <extracomment>%1 is a field&apos;s caption without its colon (&quot;B.C.&quot;), %2 its text in quotes.</extracomment>
        <translation>%1 ne contient pas de nombre : %2.</translation>
    </message>
    <message>
        <source>Decimals are written with &quot;%1&quot; here: %2.</source>
        <translation>Les décimales s&apos;écrivent ici avec « %1 » : %2.</translation>
    </message>
    <message>
        <source>The K readings are missing: take them in the keratometry window.</source>
        <translation>Les valeurs K manquent : saisissez-les dans la fenêtre de kératométrie.</translation>
    </message>
    <message>
        <source>Flat K</source>
        <translation>K plat</translation>
    </message>
    <message>
        <source>The flat K is missing.</source>
        <translation>Le K plat manque.</translation>
    </message>
    <message>
        <source>Steep K</source>
        <translation>K serré</translation>
    </message>
    <message>
        <source>The steep K is missing.</source>
        <translation>Le K serré manque.</translation>
    </message>
    <message>
        <source>The base curve</source>
        <translation>Le rayon de base</translation>
    </message>
    <message>
        <source>B.C.</source>
        <translation>R.B.</translation>
    </message>
    <message>
        <source>The base curve is missing: type it in B.C.</source>
        <translation>Le rayon de base manque : saisissez-le dans R.B.</translation>
    </message>
    <message>
        <source>The diameter</source>
        <translation>Le diamètre</translation>
    </message>
    <message>
        <source>Diam</source>
        <translation>Diam.</translation>
    </message>
    <message>
        <source>The diameter is missing: type it in Diam.</source>
        <translation>Le diamètre manque : saisissez-le dans Diam.</translation>
    </message>
    <message>
        <source>The edge lift grade is missing: choose it in Edge Lift.</source>
        <translation>Le degré de levée de bord manque : choisissez-le dans Levée.</translation>
    </message>
    <message>
        <source>The edge lift grade is off the scale.</source>
        <translation>Le degré de levée de bord est hors de l&apos;échelle.</translation>
    </message>
    <message>
        <source>%1 to %2 %3</source>
        <extracomment>A stretch of a meridian: &quot;3.00 to 4.20 mm left&quot;.</extracomment>
        <translation>%1 à %2 %3</translation>
    </message>
    <message>
        <source>from %1 %2 to %3 %4</source>
        <extracomment>Across the centre: &quot;from 2.53 mm left to 2.53 mm right&quot;.</extracomment>
        <translation>de %1 %2 à %3 %4</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 (stored)</source>
        <translation>%1 (enregistré)</translation>
    </message>
    <message>
        <source>On K %1 and %2, the trial lens B.C. %3, diameter %4, edge lift %5.</source>
        <translation>Sur K %1 et %2, la lentille d&apos;essai R.B. %3, diamètre %4, levée de bord %5.</translation>
    </message>
    <message>
        <source>B.C. %1</source>
        <translation>R.B. %1</translation>
    </message>
    <message>
        <source>diameter %1</source>
        <translation>diamètre %1</translation>
    </message>
    <message>
        <source>edge lift %1</source>
        <translation>levée de bord %1</translation>
    </message>
    <message>
        <source>With the stored %1, as their fields are empty.</source>
        <translation>Avec les valeurs enregistrées %1, leurs champs étant vides.</translation>
    </message>
    <message>
        <source>With the stored %1, as its field is empty.</source>
        <translation>Avec la valeur enregistrée %1, son champ étant vide.</translation>
    </message>
    <message>
        <source>The model reads no lens ideal on this cornea in the guide&apos;s steps from %1.</source>
        <translation>Le modèle ne juge idéale aucune lentille sur cette cornée dans les pas du guide à partir de %1.</translation>
    </message>
    <message>
        <source>B.C. %1 centrally, with no grade at the edge</source>
        <translation>R.B. %1 au centre, sans degré adapté au bord</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>B.C. %1 with %2</source>
        <extracomment>%1 is a base curve, %2 the edge lift grades that read ideal with it.</extracomment>
        <translation>R.B. %1 avec %2</translation>
    </message>
    <message>
        <source>Ideal on this cornea in the guide&apos;s steps from %1: %2.</source>
        <translation>Idéal sur cette cornée dans les pas du guide à partir de %1 : %2.</translation>
    </message>
    <message>
        <source>Central clearance %1 (at the lens centre, as it rides). Edge band %2 at half brightness, left and right, %3 under the edge there (%4 to %5 all round). Bearing, where the film is under %6: horizontal %7; vertical %8.</source>
        <extracomment>%1 central clearance, %2 edge band width, %3 clearance under the edge, %4 and %5 its least and most all round, %6 the film under which the lens bears, %7 and %8 where it bears along each meridian.</extracomment>
        <translation>Dégagement central %1 (au centre de la lentille, telle qu&apos;elle se place). Bande de bord %2 à mi-luminosité, à gauche et à droite, %3 sous le bord à cet endroit (%4 à %5 sur tout le tour). Appui, là où le film est sous %6 : horizontal %7 ; vertical %8.</translation>
    </message>
    <message>
        <source>left</source>
        <translation>à gauche</translation>
    </message>
    <message>
        <source>right</source>
        <translation>à droite</translation>
    </message>
    <message>
        <source>above</source>
        <translation>en haut</translation>
    </message>
    <message>
        <source>below</source>
        <translation>en bas</translation>
    </message>
    <message>
        <source>vertical (with the rule)</source>
        <translation>vertical (conforme)</translation>
    </message>
    <message>
        <source>horizontal (against the rule)</source>
        <translation>horizontal (inverse)</translation>
    </message>
    <message>
        <source>The cornea: the two K readings, the steeper one in the meridian chosen above (readings carry no axis), flattening towards its edge with asphericity Q = %1. The lens: the Zarnu lens, its back optic zone %2 smaller than the lens and a conic with the base curve as apical radius, flattening towards its edge with asphericity Q = %3, riding %4 low and resting on a %5 film; the guide&apos;s first trial lens (mean K made %6 steeper) is alignment. Films under %7 look dark: the lens bears there.</source>
        <translation>La cornée : les deux valeurs K, la plus serrée dans le méridien choisi ci-dessus (les valeurs K n&apos;ont pas d&apos;axe), s&apos;aplatissant vers le bord avec l&apos;asphéricité Q = %1. La lentille : la lentille Zarnu, sa zone optique postérieure %2 plus petite que la lentille et une conique ayant le rayon de base pour rayon apical, s&apos;aplatissant vers le bord avec l&apos;asphéricité Q = %3, décentrée de %4 vers le bas et reposant sur un film de %5 ; la première lentille d&apos;essai du guide (K moyen rendu %6 plus serré) est en alignement. Les films sous %7 paraissent sombres : la lentille y porte.</translation>
    </message>
</context>
<context>
    <name>PredictedFitWindow</name>
    <message>
        <source>Predicted fit</source>
        <translation>Adaptation prévue</translation>
    </message>
    <message>
        <source>Predicted figures</source>
        <translation>Valeurs prévues</translation>
    </message>
    <message>
        <source>Why there is no prediction</source>
        <translation>Pourquoi il n&apos;y a pas de prévision</translation>
    </message>
    <message>
        <source>Copy figures</source>
        <translation>Copier les valeurs</translation>
    </message>
    <message>
        <source>Model prediction for this trial lens on this cornea: not a reference photograph</source>
        <translation>Prévision du modèle pour cette lentille d&apos;essai sur cette cornée : pas une photographie de référence</translation>
    </message>
    <message>
        <source>the optic zone&apos;s conic extended to the edge</source>
        <translation>la conique de la zone optique prolongée jusqu&apos;au bord</translation>
    </message>
    <message>
        <source>the sphere of the base curve</source>
        <translation>la sphère du rayon de base</translation>
    </message>
    <message>
        <source>Axial edge lift of each grade, at the edge, from %1:</source>
        <extracomment>%1 is what the lift is counted from, &quot;the sphere of the base curve&quot;.</extracomment>
        <translation>Levée de bord axiale de chaque degré, au bord, depuis %1 :</translation>
    </message>
    <message>
        <source>A model prediction, never a substitute for the eye: where the two disagree, you decide on the eye and the reference photographs.</source>
        <translation>Une prévision du modèle, jamais un substitut à l&apos;œil : s&apos;ils divergent, vous décidez d&apos;après l&apos;œil et les photographies de référence.</translation>
    </message>
    <message>
        <source>What the model assumes</source>
        <translation>Hypothèses du modèle</translation>
    </message>
    <message>
        <source>Model assumptions</source>
        <translation>Hypothèses du modèle</translation>
    </message>
    <message>
        <source>Steeper meridian</source>
        <translation>Méridien le plus serré</translation>
    </message>
    <message>
        <source>The model cannot place this lens on this cornea.</source>
        <translation>Le modèle ne peut pas placer cette lentille sur cette cornée.</translation>
    </message>
    <message>
        <source>No prediction</source>
        <translation>Pas de prévision</translation>
    </message>
    <message>
        <source>, this lens</source>
        <translation>, cette lentille</translation>
    </message>
</context>
<context>
    <name>PredictedPicture</name>
    <message>
        <source>Predicted fluorescein pattern</source>
        <translation>Image fluorescéinique prévue</translation>
    </message>
    <message>
        <source>Rendered from the model of the tear layer for this trial lens on this cornea; not a photograph</source>
        <translation>Calculée à partir du modèle du film lacrymal pour cette lentille d&apos;essai sur cette cornée ; pas une photographie</translation>
    </message>
</context>
<context>
    <name>RecordMenu</name>
    <message>
        <source>Forget the records of this patient&apos;s fittings, of both eyes?

Nothing can bring them back: copy or print them first if they are still needed.</source>
        <translation>Oublier les comptes rendus des adaptations de ce patient, pour les deux yeux ?

Rien ne pourra les rendre : copiez-les ou imprimez-les d&apos;abord si vous en avez encore besoin.</translation>
    </message>
    <message>
        <source>&amp;Forget Records</source>
        <translation>&amp;Oublier les comptes rendus</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <extracomment>Said to a screen reader; %1 is the eye, &quot;Right eye (OD)&quot;.</extracomment>
        <translation>%1 choisi</translation>
    </message>
    <message>
        <source>Right eye (OD)</source>
        <translation>Œil droit (OD)</translation>
    </message>
    <message>
        <source>Left eye (OS)</source>
        <translation>Œil gauche (OG)</translation>
    </message>
    <message>
        <source>New patient</source>
        <translation>Nouveau patient</translation>
    </message>
    <message>
        <source>New patient: no record kept, no eye chosen</source>
        <translation>Nouveau patient : aucun compte rendu conservé, aucun œil choisi</translation>
    </message>
    <message>
        <source>Copy fitting record</source>
        <translation>Copier le compte rendu d&apos;adaptation</translation>
    </message>
    <message>
        <source>Print fitting record…</source>
        <translation>Imprimer le compte rendu d&apos;adaptation…</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
</context>
<context>
    <name>RecordPage</name>
    <message>
        <source>Record of a lens fitting</source>
        <translation>Compte rendu d&apos;adaptation de lentille</translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Nom du patient</translation>
    </message>
    <message>
        <source>Fitting</source>
        <translation>Adaptation</translation>
    </message>
    <message>
        <source>… %1 more steps, left out here; copy the record to keep all of them.</source>
        <translation>… %1 étapes de plus, omises ici ; copiez le compte rendu pour les garder toutes.</translation>
    </message>
    <message>
        <source>Lens to order</source>
        <translation>Lentille à commander</translation>
    </message>
    <message>
        <source>No lens has been ordered in this fitting.</source>
        <translation>Aucune lentille n&apos;a été commandée lors de cette adaptation.</translation>
    </message>
    <message>
        <source>Eye:</source>
        <translation>Œil :</translation>
    </message>
    <message>
        <source>R (OD)</source>
        <translation>D (OD)</translation>
    </message>
    <message>
        <source>L (OS)</source>
        <translation>G (OG)</translation>
    </message>
    <message>
        <source>Practitioner&apos;s signature</source>
        <translation>Signature du praticien</translation>
    </message>
    <message>
        <source>Printed by %1, which keeps no copy of this record.</source>
        <extracomment>%1 is the program&apos;s name and version.</extracomment>
        <translation>Imprimé par %1, qui ne garde aucune copie de ce compte rendu.</translation>
    </message>
    <message>
        <source>This is a named pipe, not a file: a print to it would wait for a reader. Choose a file.</source>
        <translation>Ceci est un tube nommé, pas un fichier : une impression y attendrait un lecteur. Choisissez un fichier.</translation>
    </message>
    <message>
        <source>This is a socket, not a file. Choose a file.</source>
        <translation>Ceci est un socket, pas un fichier. Choisissez un fichier.</translation>
    </message>
    <message>
        <source>This is not a file or a device. Choose a file.</source>
        <translation>Ceci n&apos;est ni un fichier ni un périphérique. Choisissez un fichier.</translation>
    </message>
    <message>
        <source>The device took nothing for %1 seconds.</source>
        <translation>Le périphérique n&apos;a rien accepté pendant %1 secondes.</translation>
    </message>
    <message>
        <source>The printer no longer exists.</source>
        <translation>L&apos;imprimante n&apos;existe plus.</translation>
    </message>
    <message>
        <source>The printer reports an error.</source>
        <translation>L&apos;imprimante signale une erreur.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>L&apos;imprimante n&apos;a pas pu être ouverte.</translation>
    </message>
    <message>
        <source>The print system reported an error.</source>
        <translation>Le système d&apos;impression a signalé une erreur.</translation>
    </message>
    <message>
        <source>Fitting record</source>
        <extracomment>The print job&apos;s name in the print queue, and the PDF&apos;s title.</extracomment>
        <translation>Compte rendu d&apos;adaptation</translation>
    </message>
</context>
<context>
    <name>RecordPrinting</name>
    <message>
        <source>The print system gave no reason.</source>
        <translation>Le système d&apos;impression n&apos;a donné aucune raison.</translation>
    </message>
    <message>
        <source>The print server (%1) does not answer.</source>
        <translation>Le serveur d&apos;impression (%1) ne répond pas.</translation>
    </message>
    <message>
        <source>The print server has no such printer (%1).</source>
        <translation>Le serveur d&apos;impression n&apos;a pas cette imprimante (%1).</translation>
    </message>
    <message>
        <source>&amp;Copy Record</source>
        <translation>&amp;Copier le compte rendu</translation>
    </message>
    <message>
        <source>The record of this fitting is still here: copy it, and paste it into the patient&apos;s record or an e-mail.</source>
        <translation>Le compte rendu de cette adaptation est toujours là : copiez-le et collez-le dans le dossier du patient ou dans un e-mail.</translation>
    </message>
    <message>
        <source>Printing is not installed correctly. Installing %1 again mends it.</source>
        <translation>L&apos;impression n&apos;est pas installée correctement. Réinstaller %1 corrige cela.</translation>
    </message>
    <message>
        <source>The fitting record was not printed to %1:
%2</source>
        <extracomment>%1 is the file or printer, %2 the system&apos;s reason.</extracomment>
        <translation>Le compte rendu d&apos;adaptation n&apos;a pas été imprimé vers %1 :
%2</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>frmCentral</name>
    <message>
        <source>Enter the trial lens parameters :</source>
        <translation>Paramètres de la lentille d&apos;essai :</translation>
    </message>
    <message>
        <source>B.C. :</source>
        <extracomment>Base curve, over its field: the abbreviation a lens order uses, in 33 pixels.</extracomment>
        <translation>R.B. :</translation>
    </message>
    <message>
        <source>Pow :</source>
        <extracomment>Power, over its field: an abbreviation, in 41 pixels.</extracomment>
        <translation>Puis. :</translation>
    </message>
    <message>
        <source>Diam :</source>
        <extracomment>Diameter, over its field: an abbreviation, in 41 pixels.</extracomment>
        <translation>Diam. :</translation>
    </message>
    <message>
        <source>Edge Lift :</source>
        <translation>Levée :</translation>
    </message>
    <message>
        <source>&amp;Next --&gt;</source>
        <translation>&amp;Suite --&gt;</translation>
    </message>
    <message>
        <source>Assess central fit</source>
        <translation>Évaluer le centre</translation>
    </message>
    <message>
        <source>( ignore peripheral fit at this stage )</source>
        <translation>( ignorer la périphérie à ce stade )</translation>
    </message>
    <message>
        <source>Is this the fit you get immediately after blink ?</source>
        <translation>Est-ce l&apos;image obtenue juste après le clignement ?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Base curve in mm</source>
        <translation>Rayon de base en mm</translation>
    </message>
    <message>
        <source>Power in dioptres</source>
        <translation>Puissance en dioptries</translation>
    </message>
    <message>
        <source>Diameter in mm</source>
        <translation>Diamètre en mm</translation>
    </message>
    <message>
        <source>Show predicted fit…</source>
        <translation>Montrer l&apos;adaptation prévue…</translation>
    </message>
    <message>
        <source>Enter the new trial lens parameters</source>
        <translation>Nouvelle lentille d&apos;essai :</translation>
    </message>
</context>
<context>
    <name>frmChoose</name>
    <message>
        <source>Choose the picture that best illustrates the current lens fit :</source>
        <translation>Choisissez l&apos;image la plus proche de l&apos;adaptation actuelle :</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Assess central fit</source>
        <translation>Évaluer le centre</translation>
    </message>
</context>
<context>
    <name>frmChoose2</name>
    <message>
        <source>Now that you have achieved optimum central fit, assess the periphery.</source>
        <translation>L&apos;adaptation centrale est optimale : évaluez maintenant la périphérie.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Assess the periphery</source>
        <translation>Évaluer la périphérie</translation>
    </message>
</context>
<context>
    <name>frmFinal</name>
    <message>
        <source>Define final lens power.</source>
        <translation>Définir la puissance finale.</translation>
    </message>
    <message>
        <source>Do a careful over-refraction using +/- 1.00 D steps initially and refine with 0.50 D and 0.25 D steps. Be sure the final over refraction is performed in a well lit room to approximate normal light condition and pupil size.</source>
        <translation>Faites une sur-réfraction soigneuse, d&apos;abord par pas de +/- 1.00 D, puis affinez par pas de 0.50 D et 0.25 D. Faites la sur-réfraction finale dans une pièce bien éclairée, pour approcher l&apos;éclairage et la taille de pupille habituels.</translation>
    </message>
    <message>
        <source>Enter over- refraction</source>
        <extracomment>Beside the over-refraction field, on two short lines of 57 pixels.</extracomment>
        <translation>Sur- réfraction</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Order this lens :</source>
        <translation>À commander :</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Over-refraction in dioptres</source>
        <translation>Sur-réfraction en dioptries</translation>
    </message>
    <message>
        <source>Power adjustment</source>
        <translation>Ajustement de la puissance</translation>
    </message>
    <message>
        <source>no grade of the scale</source>
        <translation>aucun degré de l&apos;échelle</translation>
    </message>
    <message>
        <source>You have now assessed the Base Curve ( %1 ), the Diameter ( %2 ) and the Edge lift ( %3).</source>
        <translation>Vous avez évalué le rayon de base ( %1 ), le diamètre ( %2 ) et la levée de bord ( %3).</translation>
    </message>
    <message>
        <source>BC : %1</source>
        <translation>R.B. : %1</translation>
    </message>
    <message>
        <source>Diam : %1</source>
        <translation>Diam. : %1</translation>
    </message>
    <message>
        <source>Pow : %1</source>
        <translation>Puis. : %1</translation>
    </message>
    <message>
        <source>Edge lift : %1</source>
        <translation>Levée de bord : %1</translation>
    </message>
</context>
<context>
    <name>frmPrinc</name>
    <message>
        <source>Determine the trial lens base curve :</source>
        <translation>Rayon de base de la lentille d&apos;essai :</translation>
    </message>
    <message>
        <source>Flat K :</source>
        <translation>K plat :</translation>
    </message>
    <message>
        <source>Steep K :</source>
        <translation>K serré :</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Initial trial lens base curve :</source>
        <translation>Rayon de la 1re lentille d&apos;essai :</translation>
    </message>
    <message>
        <source>&amp;Next --&gt;</source>
        <translation>&amp;Suite --&gt;</translation>
    </message>
    <message>
        <source>Fitting guide</source>
        <translation>Guide d&apos;adaptation</translation>
    </message>
</context>
</TS>
