"""Phase headers and interpretation texts, ids 1 to 36 (one line each)."""

HEADERS = {
    1: "High:", 3: "Low:", 5: "Critical:",
    13: "Haute:", 14: "Basse:", 15: "Critique:",
    25: "Alto:", 27: "Bajo:", 29: "Critico:",
}

# Some opening words keep their historical spelling; the program has always
# shown them that way.
TEXTS = {
    2: "Intense and persevering in sports. A good time for travel and for planned operations; resistance to illness is at its best.",
    4: "Peaceful, tire easily, love of work that asks little effort. Allow time for rest and recuperation; do not overexert yourself.",
    6: "Aggressiveness, accident prone. Errors come easily and your physical ability is in question: avoid risky efforts today.",
    7: "Cheery, general goodwill, good harmony. A fine time to meet friends, to sit examinations and to make public appearances.",
    8: "Negative feelings towards teamwork and cooperation. Moods are low and touchy; keep to tasks you can do on your own.",
    9: "Potential for accidents, slow reactions. Impatience and frustration rise quickly; stay calm and avoid arguments and risks.",
    10: "Mental powers are most active: learning is easy and memory is sharp. A good time to begin new studies, plans and projects.",
    11: "More conducive to consolidating what you have already learned. Keep to routine work and start nothing new for the moment.",
    12: "Take extra time to think it out. Concentration is poor and errors of judgement come easily; put off important decisions.",
    16: "Intense et persévérant dans les sports. Bon moment pour voyager ou subir une opération ; la résistance aux maladies est forte.",
    17: "Tranqille, se fatique facilement, aime le travail calme. Accordez-vous du repos pour récupérer ; évitez les efforts excessifs.",
    18: "Agressivité, sujet aux accidents. Les erreurs sont fréquentes et la capacité physique est incertaine : évitez les risques.",
    19: "Joyeux, bonne volonté en général, bonne harmonie. Moment idéal pour voir des amis, passer des examens ou parler en public.",
    20: "Sentiments négatifs envers le travail d'équipe et la coopération. L'humeur est sombre ; préférez les tâches solitaires.",
    21: "Potentiel d'accidents, réactions lentes. L'impatience et la frustration montent vite ; restez calme et évitez les risques.",
    22: "Les pouvirs mentaux sont très actifs : on apprend facilement et la mémoire est vive. Bon moment pour commencer un projet.",
    23: "Plus contribuant à consolider ce que vous vez appris. Tenez-vous-en au travail de routine et ne commencez rien de nouveau.",
    24: "Prenez plus de temps pour penser. La concentration est faible et le jugement moins sûr ; remettez les décisions importantes.",
    26: "Vehemente y perseverante en los deportes. Buen momento para viajar o para una operación; alta resistencia a las enfermedades.",
    28: "Pacifico, se agota con facilidad, le gusta el trabajo tranquilo. Conviene descansar y recuperarse; evite los esfuerzos excesivos.",
    30: "Agresividad, propenso a los accidentes. Los errores son frecuentes y la capacidad física es dudosa: evite los riesgos.",
    31: "Alegre, buena voluntad en general, buena armonía. Buen momento para ver a los amigos, presentar exámenes o hablar en público.",
    32: "Sentimientos negativos hacia el trabajo en equipo y la cooperación. El ánimo está bajo; prefiera las tareas individuales.",
    33: "Tendencia a los accidentes, reacciones lentas. La impaciencia y la frustración crecen rápido; mantenga la calma y evite riesgos.",
    34: "Los poderes mentales están muy activos: se aprende con facilidad y la memoria es ágil. Buen momento para empezar proyectos.",
    35: "Mayor tendencia a consolidar lo aprendido. Dedíquese al trabajo de rutina y no empiece nada nuevo por el momento.",
    36: "Tome mayor tiempo para pensar las cosas. La concentración es débil y el juicio menos seguro; aplace las decisiones importantes.",
}
